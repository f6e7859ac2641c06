#include "helptopics.h"

namespace {

struct TopicPages
{
    const char *onlinePath;
    const char *offlineFile;
};

// Indexed by HelpTopic; the first seven follow the page selector's order.
const TopicPages kTopics[] = {
    {"/wiki/Vorlane_user_guide", "/help/Vorlane.htm"},
    {"/wiki/Vorlane_user_guide/Connect", "/help/Connect tab.htm"},
    {"/wiki/Vorlane_user_guide/Goals", "/help/Goals tab.htm"},
    {"/wiki/Vorlane_user_guide/Machine", "/help/Machine tab.htm"},
    {"/wiki/Vorlane_user_guide/Tuning", "/help/Tuning tab.htm"},
    {"/wiki/Vorlane_user_guide/Fault_limits", "/help/Fault limits tab.htm"},
    {"/wiki/Vorlane_user_guide/Testing", "/help/Testing tab.htm"},
    {"/wiki/Vorlane_user_guide/Parameter_overrides", "/help/Parameter overrides.htm"},
    {"/wiki/Vorlane_user_guide/Firmware_upgrade", "/help/Firmware upgrade.htm"},
    {"/wiki/Vorlane_user_guide/Tuning_assistant", "/help/Tuning assistant.htm"},
};

const TopicPages &pagesOf(HelpTopic topic)
{
    return kTopics[static_cast<int>(topic)];
}

} // namespace

HelpTopic helpTopicOfPage(int pageIndex)
{
    if (pageIndex < 0 || pageIndex > static_cast<int>(HelpTopic::Testing))
        return HelpTopic::Welcome;
    return static_cast<HelpTopic>(pageIndex);
}

QString helpOnlinePath(HelpTopic topic)
{
    return QString::fromLatin1(pagesOf(topic).onlinePath);
}

QString helpOfflineFile(HelpTopic topic)
{
    return QString::fromLatin1(pagesOf(topic).offlineFile);
}

QUrl onlineHelpUrl(const QString &documentationSite, HelpTopic topic)
{
    return QUrl(documentationSite + helpOnlinePath(topic));
}

QUrl offlineHelpUrl(const QString &appDir, HelpTopic topic)
{
    // A local file address keeps the blanks of the file names and works with a drive letter
    // as well as with a path that starts with a slash.
    return QUrl::fromLocalFile(appDir + helpOfflineFile(topic));
}
