// The language choice on the Welcome page: stored for the next start.
#include "mw.h"

#include "language.h"
#include "ui_mw.h"

#include <QComboBox>
#include <QLabel>

void MW::setUpLanguageChoice()
{
    ui->languageChoice->addItem(tr("System language"), QString());
    // Each language under its own name, as its speakers look for it.
    ui->languageChoice->addItem(QStringLiteral("English"), QStringLiteral("en"));
    ui->languageChoice->addItem(QStringLiteral("Deutsch"), QStringLiteral("de"));
    ui->languageChoice->addItem(QStringLiteral("Suomi"), QStringLiteral("fi"));
    languageAtStart = language::storedSetting();
    ui->languageChoice->setCurrentIndex(qMax(0, ui->languageChoice->findData(languageAtStart)));
    ui->languageNote->hide();
}

// The window's texts are made in one language when it is built: a new one needs a new start.
void MW::on_languageChoice_activated(int index)
{
    const QString code = ui->languageChoice->itemData(index).toString();
    language::store(code);
    ui->languageNote->setText(tr("Vorlane shows the new language when it is started again."));
    ui->languageNote->setVisible(code != languageAtStart);
}
