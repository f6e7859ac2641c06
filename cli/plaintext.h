#pragma once

#include <QString>

// The worker's messages are small HTML texts; the terminal gets them as plain lines.
QString htmlToPlainText(const QString &html);
