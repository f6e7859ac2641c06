#pragma once

#include <QDialog>

// The firmware upgrade dialog. Esc and the title bar's close button ask for the dialog's own
// Close button instead of hiding the dialog, so an installation in progress (Close disabled)
// cannot be hidden, and a finished one is closed the same way as with the button.
class FirmwareDialog : public QDialog
{
    Q_OBJECT

public:
    using QDialog::QDialog;
    void reject() override { emit closeRequested(); }

signals:
    void closeRequested();
};
