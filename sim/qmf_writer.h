#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace sim {

// A firmware file (.qmf) for the simulated drives: images the simulated bootloader accepts,
// or a file broken on purpose in one way.
struct QmfRequest
{
    enum Flaw {
        None,
        Magic,         // not a firmware file: the reader refuses it
        FormatVersion, // format version 200: the reader refuses it
        Checksum,      // a wrong file checksum: the reader refuses it
        Truncated,     // cut inside the I/O-side image: the reader refuses it
        Oversize,      // an I/O-side length far beyond the file: the reader refuses it
        Image,         // one word of the I/O-side image changed, file checksum intact: the
                       // drive's verification fails
        MissingWord,   // the I/O-side image lacks its last word: the drive's verification fails
        Core,          // one word of the core image changed: the drive's core check fails
    };

    int hwType = 11001;
    int fwVersion = 0;   // 0: the version this program supports for the family
    int vxVersion = 0;   // 0: as above
    int ioWords = 16384; // at least 7, the image's header and sum
    int coreWords = -1;  // -1: a core image on Pelton drives only; 0: none
    Flaw flaw = None;
};

// The names of the flaws on the command line ("image", "missing-word", ...).
bool parseQmfFlaw(const std::string &name, QmfRequest::Flaw *flaw);

std::vector<std::uint8_t> buildQmf(const QmfRequest &request);

// The file's layout: little-endian header, images as words, byte sum over all before it.
std::vector<std::uint8_t> qmfBytes(const char magic[4], std::int16_t formatVersion,
                                   std::uint16_t deviceTypeId,
                                   const std::vector<std::uint16_t> &ioImage, bool hasCore,
                                   const std::vector<std::uint16_t> &coreImage);

// "vorlane-drivesim qmf FILE [options]": writes a firmware file; returns the exit status.
int runQmfTool(const std::vector<std::string> &args);

} // namespace sim
