#pragma once

#include <QString>
#include <QUrl>

// The user guide pages that the help pane shows: one per page of the window and one per dialog.
enum class HelpTopic {
    Welcome,
    Connect,
    Goals,
    Machine,
    Tuning,
    FaultLimits,
    Testing,
    Overrides,
    Firmware,
    TuningAssistant
};

// The guide page of the page at this index of the page selector; any other index gives Welcome.
HelpTopic helpTopicOfPage(int pageIndex);

// Path of the topic on the documentation site ("/wiki/...").
QString helpOnlinePath(HelpTopic topic);
// File of the topic in the offline copy, relative to the program's folder ("/help/... .htm").
QString helpOfflineFile(HelpTopic topic);

// The documentation site address followed by the topic's path.
QUrl onlineHelpUrl(const QString &documentationSite, HelpTopic topic);
// The topic's file in the "help" folder under appDir, as a local file address.
QUrl offlineHelpUrl(const QString &appDir, HelpTopic topic);
