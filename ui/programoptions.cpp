/*
 * Looks for one whole argument that equals the switch.
 */
#include "programoptions.h"

bool developerModeRequested(const QStringList &arguments)
{
    return arguments.contains(QStringLiteral("-developermode"), Qt::CaseSensitive);
}
