#pragma once

// Builds settings files (".drc") as text, the way the INI writer lays them out, so a test can
// write exactly the header and elements it needs (old versions, odd keys, unknown names).

#include <QFile>
#include <QString>
#include <QStringList>

#include "parameters.h"

class DrcBuilder
{
public:
    // Header keys; an empty value leaves the key out.
    DrcBuilder &version(const QString &key, const QString &value)
    {
        versionKey = key;
        versionValue = value;
        return *this;
    }
    DrcBuilder &savedWith(const QString &programVersion)
    {
        program = programVersion;
        return *this;
    }
    // One element with the eight fields of an entry.
    DrcBuilder &entry(const Parameter &p)
    {
        elements.append({p.name, QString::number(p.addr), QString::number(p.scaling, 'g', 17),
                         QString::number(p.offset, 'g', 17), p.readonly ? "true" : "false",
                         QString::number(p.value, 'g', 17), QString::number(p.min, 'g', 17),
                         QString::number(p.max, 'g', 17)});
        return *this;
    }
    DrcBuilder &entries(const Parameters &set)
    {
        for (int i = 0; i < set.count(); ++i)
            entry(set.at(i));
        return *this;
    }
    // An element with only a name, a value and a range that holds any value of a drive.
    DrcBuilder &named(const QString &name, double value)
    {
        elements.append(
            {name, "", "", "", "", QString::number(value, 'g', 17), "-2147483648", "2147483647"});
        return *this;
    }

    QString text() const
    {
        QString t = QStringLiteral("[Header]\n");
        if (!versionValue.isEmpty())
            t += versionKey + "=" + versionValue + "\n";
        if (!program.isEmpty())
            t += "VorlaneVersion=" + program + "\n";
        t += QStringLiteral("\n[QMT3Params]\n");
        const char *keys[] = {"name", "addr", "scaling", "offset", "readonly", "value", "min", "max"};
        for (int i = 0; i < elements.size(); ++i) {
            for (int k = 0; k < 8; ++k) {
                if (!elements.at(i).at(k).isEmpty())
                    t += QStringLiteral("%1\\%2=%3\n").arg(i + 1).arg(keys[k], elements.at(i).at(k));
            }
        }
        t += QStringLiteral("size=%1\n").arg(elements.size());
        return t;
    }
    bool write(const QString &path) const
    {
        QFile f(path);
        return f.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
               f.write(text().toUtf8()) > 0;
    }

private:
    QString versionKey = QStringLiteral("DRCVersion");
    QString versionValue = QStringLiteral("110");
    QString program = QStringLiteral("1.9.0");
    QList<QStringList> elements;
};
