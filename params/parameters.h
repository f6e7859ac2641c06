#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

#include "parameter.h"

// The ordered set of drive parameters; copies are independent (value semantics).
class Parameters
{
public:
    int count() const { return entries.size(); }
    // Copy of the entry at the index; an index out of range yields the "NULL" entry.
    Parameter at(int index) const;
    // Copy of the first entry of that exact name, or a default entry named "NULL".
    Parameter byName(const QString &name) const;
    // Overwrites the entry; true when the value changed.
    bool replaceAt(int index, const Parameter &param);
    bool replaceByName(const Parameter &param);
    void append(const Parameter &param) { entries.append(param); }

    // The parameter list shown under the graphs.
    QString toHtmlTable() const;

private:
    QList<Parameter> entries;
};

Q_DECLARE_METATYPE(Parameters)

// Registers the set as the queued-signal argument type "Parameters".
void registerParametersMetaType();
