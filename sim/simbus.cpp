/*
 * Holds the bus side that needs no pseudo-terminal: the drives, the settings, the request log and
 * the step from received bytes to replies. Bytes enter through handle, which brings the drives up
 * to the current time, lets the parser cut frames, has the addressed drive answer, applies faults,
 * counts towards an unplug and logs each request. The server thread and process both go through
 * handle. One mutex guards the state they share; the Impl helpers here other than handle expect it
 * to be held already.
 */
#include "simbus.h"
#include "frame_answer.h"
#include "simbus_impl.h"

#include <chrono>
#include <unistd.h>

namespace sim {

Micros monotonicMicros()
{
    using namespace std::chrono;
    // On Linux this is the clock behind CLOCK_MONOTONIC, so the server can pass these values to
    // clock_nanosleep as absolute deadlines.
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

Micros SimBus::wireTimeUs(std::size_t bytes)
{
    const auto bits = static_cast<Micros>(bytes) * 10 * 1000000;
    // Rounds up so that a reply is never due early: one byte takes 21.7 us and gives 22, eight
    // bytes give 174. Times of parts can therefore add up to more than the time of the whole.
    return (bits + kBaud - 1) / kBaud;
}

SimBus::SimBus() : d_(new Impl) {}

SimBus::~SimBus()
{
    // The server thread uses Impl, so it has to be joined before d_ is destroyed.
    stop();
}

Drive &SimBus::addDrive(const DriveConfig &config)
{
    std::lock_guard<std::mutex> lock(d_->mutex);
    // Drives are held by pointer, so references handed out earlier stay valid when the vector
    // grows.
    d_->drives.push_back(std::make_unique<Drive>(config));
    return *d_->drives.back();
}

Drive *SimBus::replaceDrive(const DriveConfig &config)
{
    std::lock_guard<std::mutex> lock(d_->mutex);
    for (auto &drive : d_->drives) {
        if (drive->address() == config.address) {
            drive = std::make_unique<Drive>(config);
            return drive.get();
        }
    }
    return nullptr;
}

Drive *SimBus::drive(int address)
{
    std::lock_guard<std::mutex> lock(d_->mutex);
    return d_->find(address);
}

// Takes no lock, because handle calls it with the non-recursive mutex held. With duplicate
// addresses the drive added first wins.
Drive *SimBus::Impl::find(int address) const
{
    for (const auto &drive : drives)
        if (drive->address() == address)
            return drive.get();
    return nullptr;
}

void SimBus::setLineTimeEmulation(bool on, int turnaroundUs)
{
    std::lock_guard<std::mutex> lock(d_->mutex);
    d_->lineTime = on;
    d_->turnaroundUs = turnaroundUs < 0 ? 0 : turnaroundUs;
}

void SimBus::setFaults(const FaultConfig &faults)
{
    std::lock_guard<std::mutex> lock(d_->mutex);
    d_->faults.configure(faults);
}

std::vector<LoggedFrame> SimBus::takeLog()
{
    std::lock_guard<std::mutex> lock(d_->mutex);
    std::vector<LoggedFrame> out(std::make_move_iterator(d_->log.begin()),
                                 std::make_move_iterator(d_->log.end()));
    d_->log.clear();
    return out;
}

void SimBus::setLogLimit(std::size_t frames)
{
    std::lock_guard<std::mutex> lock(d_->mutex);
    d_->logLimit = frames;
    while (d_->log.size() > d_->logLimit)
        d_->log.pop_front();
}

void SimBus::setAdapter(const AdapterConfig &adapter)
{
    std::lock_guard<std::mutex> lock(d_->mutex);
    // The old link is removed here, while its path is still known; updateLink only touches the
    // path it is given.
    if (adapter.linkPath != d_->adapter.linkPath) {
        if (!d_->adapter.linkPath.empty())
            unlink(d_->adapter.linkPath.c_str());
        d_->updateLink(adapter.linkPath);
    }
    d_->adapter = adapter;
    // Late bytes queued under an earlier count are dropped by sendDueLate.
    ++d_->adapterChanges;
    d_->adapterRequests = 0;
    d_->unplugCounting = adapter.unplugCountFrom < 0;
}

void SimBus::setPathListener(std::function<void(const std::string &path)> listener)
{
    std::lock_guard<std::mutex> lock(d_->mutex);
    // The server thread calls a copy outside the lock, so the previous listener may still be
    // running after this returns.
    d_->pathListener = std::move(listener);
}

bool SimBus::plugged() const
{
    return d_->plugged;
}

std::vector<std::uint8_t> SimBus::process(const std::uint8_t *data, std::size_t length, Micros now)
{
    std::vector<std::uint8_t> bytes;
    for (const Outgoing &out : d_->handle(data, length, now).outs)
        bytes.insert(bytes.end(), out.bytes.begin(), out.bytes.end());
    return bytes;
}

// Complete frames are answered by the drive they address; frames with a bad checksum and
// frames for addresses nobody has stay unanswered. The request an unplug comes with reaches
// the drive, but its reply goes nowhere, and nothing after it is taken.
Batch SimBus::Impl::handle(const std::uint8_t *data, std::size_t length, Micros now)
{
    std::lock_guard<std::mutex> lock(mutex);
    // Timed behaviour up to now has to take effect before the new requests execute.
    advanceAll(now);
    Batch batch;
    batch.adapter = adapter;
    batch.adapterChanges = adapterChanges;
    batch.lineTime = lineTime;
    batch.turnaroundUs = turnaroundUs;
    std::vector<Outgoing> &outs = batch.outs;
    for (RequestFrame &frame : parser.feed(data, length, now)) {
        LoggedFrame entry;
        entry.timeUs = now;
        entry.id = frame.id;
        entry.address = frame.address;
        entry.crcOk = frame.crcOk;
        if (frame.id == kInstantCmd || frame.id == kBufferedCmd)
            entry.subcommands = decodeSubcommands(frame.payload.data(), frame.payload.size());
        Drive *drive = frame.crcOk ? find(frame.address) : nullptr;
        if (drive && drive->answers()) {
            const FaultConfig::Kind fault = faults.next(frame.address, entry.subcommands);
            // A drive that misses the request does not execute it either.
            if (fault != FaultConfig::Silent)
                entry.reply = faults.spoil(fault, answerFrame(*drive, frame, now));
        }
        // Checked before the increment below, so the request that starts the count is number one:
        // with unplugAfter 3, the second request after it pulls the adapter.
        if (!unplugCounting)
            unplugCounting = adapter.unplugCountFromWrite
                                 ? writesRegister(entry.subcommands, adapter.unplugCountFrom)
                                 : touchesRegister(entry.subcommands, adapter.unplugCountFrom);
        batch.unplug =
            adapter.unplugAfter > 0 && unplugCounting && ++adapterRequests == adapter.unplugAfter;
        // The size is read here because frame.bytes is moved into the log entry next.
        if (!entry.reply.empty() && !batch.unplug)
            outs.push_back(Outgoing{entry.reply, now, frame.bytes.size()});
        entry.request = std::move(frame.bytes);
        entry.payload = std::move(frame.payload);
        record(std::move(entry));
        if (batch.unplug)
            break;
    }
    return batch;
}

void SimBus::Impl::record(LoggedFrame frame)
{
    if (logLimit == 0)
        return;
    log.push_back(std::move(frame));
    while (log.size() > logLimit)
        log.pop_front();
}

void SimBus::Impl::advanceAll(Micros now)
{
    for (const auto &drive : drives)
        drive->advance(now);
}

} // namespace sim
