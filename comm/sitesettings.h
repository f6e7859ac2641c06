#pragma once

#include <QString>

// Scheme and host of the maker's documentation site; every help and message link path is
// appended to it. Stored per user under "documentationSite".
QString documentationSite();
// Scheme and host of the maker's message server ("messageServer").
QString messageServer();
