#pragma once

// The program version shown on the Welcome page and reported to the message server.
inline constexpr char kProgramVersion[] = "1.10.0-BETA1";
