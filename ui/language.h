#pragma once

#include <QString>
#include <QStringList>

// The language of the window's texts. English is the language the texts are written in; German
// and Finnish come from translation files beside the program. Numbers are not affected: fields
// keep the system's number format whatever the language.
namespace language {

// "en", "de", "fi": the languages the window can be shown in.
QStringList available();

// The language the window starts in: "-lang CODE" among the arguments, else the per-user
// setting "language", else the first of the system's preferred languages that is available;
// English when none is. *unknown receives a requested code that is not available (then English).
QString choose(const QStringList &arguments, const QString &setting,
               const QStringList &systemLanguages, QString *unknown = nullptr);

// The per-user setting "language": "en", "de", "fi", or empty to follow the system.
QString storedSetting();
void store(const QString &code);

// The folder beside the program that holds the window's translation files.
QString translationsFolder();

// Replaces the translations in use: Qt's own (standard buttons, file dialogs) and the window's
// from the folder, for German or Finnish; English needs none. Call it before building the window,
// whose texts are translated as they are made. Returns the problem, empty when all went well
// (a missing file of Qt's own is no problem: those texts then stay English).
QString install(const QString &code, const QString &folder);

// The language installed last ("en" before any).
QString current();

} // namespace language
