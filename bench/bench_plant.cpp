// Measures what the simulated plant costs: seconds of a running drive (velocity loop on, the
// setpoint stepping every 0.1 s) simulated per second of processor time, for the factory plant
// and for the dearest one (a two-mass resonance with encoder noise). The simulator steps its
// drives in real time behind the terminal, so every figure above 1 leaves the rest to the bus;
// a bench of many captures can step a drive faster on its own clock (DriveProbe).

#include <chrono>
#include <cstdio>

#include "drive_probe.h"
#include "registers.h"
#include "report.h"

namespace {

constexpr double kSimulatedS = 20;
constexpr int kRuns = 5;

double simulatedPerSecond(const sim::MotorPlant &plant)
{
    std::vector<double> ratios;
    for (int run = 0; run < kRuns; ++run) {
        sim::DriveConfig config;
        config.softEnabled = true;
        config.motor = plant;
        sim::DriveProbe probe(config);
        const auto start = std::chrono::steady_clock::now();
        for (int step = 0; step < kSimulatedS * 10; ++step) {
            probe.write(reg::kAbsoluteSetpoint, step % 2 ? 1229 : -1229);
            probe.run(0.1);
        }
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        ratios.push_back(kSimulatedS / took.count());
    }
    return bench::median(ratios);
}

} // namespace

int main()
{
    sim::MotorPlant dearest;
    dearest.resonanceHz = 300;
    dearest.noise = 0.25;
    const double plain = simulatedPerSecond(sim::MotorPlant());
    const double twoMass = simulatedPerSecond(dearest);
    std::printf("plant: %.0f simulated seconds per second (factory plant), %.0f (resonance and "
                "noise)\n",
                plain, twoMass);
    bench::report("plant_speed_default", plain, "x_real_time");
    bench::report("plant_speed_resonance_noise", twoMass, "x_real_time");
    return 0;
}
