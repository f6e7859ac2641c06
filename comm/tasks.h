#pragma once

// Task codes of the communication worker.
namespace task {

enum Code : int {
    None = 0,
    Connect = 1,
    Disconnect = 2,
    Apply = 3,
    ReadAll = 4,
    StatusPoll = 5,
    StartCapture = 6,
    DownloadCapture = 7,
    Quit = 8,
    ReadDeviceStatus = 9,
    ClearFaults = 10,
    EnableDisable = 11,
    StimulusTopUp = 12,
    NoOperation = 13,
    SaveToDrive = 14,
    StartHoming = 15,
    AbortHoming = 16,
    SaveSettingsFile = 21,
    LoadSettingsFile = 22,
    ScanBus = 23,
    InstallFirmware = 24,
    Restart = 25,
    StopStimulus = 26,
    AbsoluteSetpoint = 27,
    IncrementalSetpoint = 28,
    RestartBootloader = 29,
    Measure = 30,
    ControlModeChanged = 31,
    FastCycleExercise = 32,
};

// Codes outside the table (17 to 20, above 32, negative) answer "Invalid comm task".
bool isInvalid(int code);
bool needsConnection(int code);
// The only tasks a drive running its bootloader accepts.
bool passesUpgradeMode(int code);
// Tasks whose exchanges only read: a read whose reply is spoiled may be asked again.
bool readsOnly(int code);

} // namespace task
