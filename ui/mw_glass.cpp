/*
 * Lets the desktop's glass effect show through the window when composition is on. applyGlassFrame
 * extends the frame first and then has applyGlassStyle make the backgrounds transparent or
 * translucent through style sheets.
 */
#include "mw.h"

#include "glassframe.h"
#include "ui_mw.h"

#include <QSplitter>

bool MW::applyGlassFrame()
{
    // Without composition nothing is touched, and false tells the caller that the window keeps its
    // ordinary look.
    if (!isCompositionEnabled())
        return false;
    // In the Windows convention, margins of -1 spread the glass over the whole client area.
    extendFrameIntoClientArea(this, -1, -1, -1, -1);
    setContentsMargins(0, 0, 0, 0);
    applyGlassStyle();
    return true;
}

// Glass shows through the window; the panes that hold text keep a light backing to stay readable.
void MW::applyGlassStyle()
{
    // An alpha of 192 out of 255 leaves the white about 75% opaque.
    ui->splitter->widget(0)->setStyleSheet(QStringLiteral(
        "QMenuBar { background: transparent; }"
        "QMenuBar::item { background: transparent; }"
        "QMenuBar::item:selected { background: rgba(255, 255, 255, 100); }"
        "QMenuBar::item:pressed { background: rgba(0,0,0, 100); color: white; }"
        "QListWidget { background: rgba(255, 255, 255, 192); border: 1px solid rgba(0,0,0,70); "
        "border-radius: 3px; padding: 1px; margin-right: 5px; }"
        "QGroupBox { background-color: rgba(255,255,255,192); border: 1px solid rgba(0,0,0,70); "
        "border-radius: 3px; margin-top: 14px; }"
        "QGroupBox::title { subcontrol-origin: margin; left: 0px; top: -2px; padding: 0 6px; }"
        "QScrollArea, QWidget[acceptDrops=\"true\"] { background: transparent; }"
        "QSplitter::handle { background: transparent; }"));
    // QSplitter keeps handle 0 hidden, so 1 is the first one seen.
    ui->splitter->handle(1)->setStyleSheet(QStringLiteral("background:transparent;"));
    ui->wellcomeText->setStyleSheet(QStringLiteral(
        "QLabel { background-color: rgba(255,255,255,192); border: 1px solid rgba(0,0,0,70); "
        "border-radius: 3px; padding: 10px; }"));
}
