/*
 * Builds firmware files in memory and writes them from the command line. Options fill a
 * QmfRequest, buildQmf() turns it into word images, and qmfBytes() packs these behind a 16-byte
 * header and appends the byte sum. A requested flaw goes in before or after the packing, and this
 * order decides whether the file's sum still matches.
 */
#include "qmf_writer.h"
#include "firmware_image.h"
#include "model_table.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace sim {

namespace {

constexpr std::uint32_t kNoCore = 0xFFFFFFFF;
constexpr std::uint32_t kOversizeLength = 0xFFFFFFF0;

const struct
{
    const char *name;
    QmfRequest::Flaw flaw;
} kFlaws[] = {
    {"none", QmfRequest::None},
    {"magic", QmfRequest::Magic},
    {"format-version", QmfRequest::FormatVersion},
    {"checksum", QmfRequest::Checksum},
    {"truncated", QmfRequest::Truncated},
    {"oversize", QmfRequest::Oversize},
    {"image", QmfRequest::Image},
    {"missing-word", QmfRequest::MissingWord},
    {"core", QmfRequest::Core},
};

void put16(std::vector<std::uint8_t> &out, std::uint16_t v)
{
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void put32(std::vector<std::uint8_t> &out, std::uint32_t v)
{
    put16(out, static_cast<std::uint16_t>(v & 0xFFFF));
    put16(out, static_cast<std::uint16_t>(v >> 16));
}

int supportedVersion(int hwType)
{
    return isPeltonType(hwType) ? 1090 : 1086;
}

// Writes *out only on success, so a refused option leaves the default in place. Base 0 lets strtol
// take hex and octal too: "0x10" gives 16 and "010" gives 8. Empty text needs its own test, since
// strtol returns 0 for it with *end at the terminator.
bool toInt(const std::string &text, long min, long max, int *out)
{
    char *end = nullptr;
    errno = 0;
    const long v = std::strtol(text.c_str(), &end, 0);
    if (text.empty() || errno != 0 || *end != '\0' || v < min || v > max)
        return false;
    *out = static_cast<int>(v);
    return true;
}

const char *kQmfUsage =
    "Usage: vorlane-drivesim qmf FILE [options]\n"
    "Writes a firmware file for the simulated drives.\n"
    "  --type N         device type id the file is made for (default 11001, Varo Pro)\n"
    "  --fw N           firmware version the drive runs after the update (default: the\n"
    "                   supported one, 1086 for Varo, 1090 for Pelton)\n"
    "  --vx N           Vantix version of the core image (default as --fw)\n"
    "  --words N        words of the I/O-side image, at least 7 (default 16384, 32 KiB)\n"
    "  --core-words N   words of the core image; 0 for none (default 4096 on Pelton, else none)\n"
    "  --flaw KIND      break the file on purpose:\n"
    "                   magic, format-version, checksum, truncated, oversize (refused when\n"
    "                   read); image, missing-word, core (refused by the drive)\n";

} // namespace

bool parseQmfFlaw(const std::string &name, QmfRequest::Flaw *flaw)
{
    for (const auto &f : kFlaws) {
        if (name == f.name) {
            *flaw = f.flaw;
            return true;
        }
    }
    return false;
}

std::vector<std::uint8_t> qmfBytes(const char magic[4], std::int16_t formatVersion,
                                   std::uint16_t deviceTypeId,
                                   const std::vector<std::uint16_t> &ioImage, bool hasCore,
                                   const std::vector<std::uint16_t> &coreImage)
{
    // Header offsets: magic at 0, format version at 4, device type at 6, I/O-side length at 8,
    // core length at 12. Lengths count bytes, so 16384 words are stored as 32768. A file without a
    // core stores kNoCore instead of a length.
    std::vector<std::uint8_t> out(magic, magic + 4);
    put16(out, static_cast<std::uint16_t>(formatVersion));
    put16(out, deviceTypeId);
    put32(out, static_cast<std::uint32_t>(2 * ioImage.size()));
    put32(out, hasCore ? static_cast<std::uint32_t>(2 * coreImage.size()) : kNoCore);
    for (std::uint16_t w : ioImage)
        put16(out, w);
    for (std::uint16_t w : coreImage)
        put16(out, w);
    // The sum covers header and images but not itself, and wraps modulo 2^32.
    std::uint32_t sum = 0;
    for (std::uint8_t b : out)
        sum += b;
    put32(out, sum);
    return out;
}

std::vector<std::uint8_t> buildQmf(const QmfRequest &r)
{
    // Zero versions and a negative core size stand for defaults that depend on the drive family; a
    // core size of 0 is a real choice and means no core.
    const int fw = r.fwVersion != 0 ? r.fwVersion : supportedVersion(r.hwType);
    const int vx = r.vxVersion != 0 ? r.vxVersion : supportedVersion(r.hwType);
    const int coreWords = r.coreWords >= 0 ? r.coreWords : (isPeltonType(r.hwType) ? 4096 : 0);
    std::vector<std::uint16_t> io = buildImage(r.hwType, fw, static_cast<std::size_t>(r.ioWords));
    std::vector<std::uint16_t> core;
    if (coreWords > 0)
        core = buildImage(r.hwType, vx, static_cast<std::size_t>(coreWords));
    // These three flaws change the images before packing, so the lengths and the file sum are
    // computed from the altered words and agree with them.
    if (r.flaw == QmfRequest::Image)
        io[io.size() / 2] ^= 0x0100;
    if (r.flaw == QmfRequest::MissingWord)
        io.pop_back();
    // The core may be empty, as it is by default outside the Pelton family, and then there is no
    // word to flip.
    if (r.flaw == QmfRequest::Core && !core.empty())
        core[core.size() / 2] ^= 0x0100;

    const bool badMagic = r.flaw == QmfRequest::Magic;
    const std::int16_t format = r.flaw == QmfRequest::FormatVersion ? 200 : 300;
    std::vector<std::uint8_t> file =
        qmfBytes(badMagic ? "QMFX" : "QMFW", format, static_cast<std::uint16_t>(r.hwType), io,
                 coreWords > 0, core);
    // The last byte is the sum's highest, so flipping its low bit puts the stored sum off by 2^24.
    if (r.flaw == QmfRequest::Checksum)
        file.back() ^= 0x01;
    // io.size() counts words but is used here as bytes, so the cut falls halfway through the
    // I/O-side image: 16384 words leave 16 + 16384 = 16400 bytes.
    if (r.flaw == QmfRequest::Truncated)
        file.resize(16 + io.size());
    // Overwrites the I/O-side length at offset 8, low byte first. The sum at the end stays that of
    // the original length.
    if (r.flaw == QmfRequest::Oversize) {
        for (int i = 0; i < 4; ++i)
            file[8 + i] = static_cast<std::uint8_t>(kOversizeLength >> (8 * i));
    }
    return file;
}

int runQmfTool(const std::vector<std::string> &args)
{
    if (args.empty() || args[0] == "--help" || args[0] == "-h") {
        std::fputs(kQmfUsage, args.empty() ? stderr : stdout);
        return args.empty() ? 2 : 0;
    }
    QmfRequest r;
    // args[0] is the output file, and options follow in name and value pairs. A missing value
    // becomes an empty string, which toInt() and parseQmfFlaw() both refuse. The lower bound of 1
    // for versions keeps 0 free to mean the default.
    for (std::size_t i = 1; i < args.size(); i += 2) {
        const std::string &opt = args[i];
        const std::string value = i + 1 < args.size() ? args[i + 1] : std::string();
        const bool ok = (opt == "--type" && toInt(value, 0, 0xFFFF, &r.hwType)) ||
                        (opt == "--fw" && toInt(value, 1, 0xFFFF, &r.fwVersion)) ||
                        (opt == "--vx" && toInt(value, 1, 0xFFFF, &r.vxVersion)) ||
                        (opt == "--words" && toInt(value, 7, 1 << 24, &r.ioWords)) ||
                        (opt == "--core-words" && toInt(value, 0, 1 << 24, &r.coreWords)) ||
                        (opt == "--flaw" && parseQmfFlaw(value, &r.flaw));
        if (!ok) {
            std::fprintf(stderr, "vorlane-drivesim qmf: invalid option: %s %s\n(see --help)\n",
                         opt.c_str(), value.c_str());
            return 2;
        }
    }
    const std::vector<std::uint8_t> bytes = buildQmf(r);
    std::ofstream out(args[0], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char *>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffered bytes, so the test below also catches a write that fails only
    // at this point.
    out.close();
    if (!out) {
        std::fprintf(stderr, "vorlane-drivesim qmf: cannot write %s\n", args[0].c_str());
        return 1;
    }
    std::printf("%s: %zu bytes for device type %d\n", args[0].c_str(), bytes.size(), r.hwType);
    return 0;
}

} // namespace sim
