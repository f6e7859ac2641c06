#pragma once

// The program version: shown on the Welcome page, reported to the message server and written
// into the files the program saves.
inline constexpr char kProgramVersion[] = "1.10.0-BETA1";
