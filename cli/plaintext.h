#pragma once

#include <QString>

// The worker's messages are small HTML texts; the terminal gets them as plain lines.
QString htmlToPlainText(const QString &html);

// The same for the terminal user: a sentence that sends the user to a button of the window
// says what the tool does instead.
QString terminalText(const QString &html);
