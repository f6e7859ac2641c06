#pragma once

#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <functional>

class QAction;
class QMenu;
class QPushButton;
class QWebEngineView;
class ReadingsTrend;

// The readings chart beside the pages: the chosen readings of the last ten minutes as the chart
// page draws them (trend/), with pause, zoom and the exports. The trend goes on taking every
// poll while the chart is paused or hidden; the chart draws again when it is shown or resumed.
class TrendPane : public QWidget
{
    Q_OBJECT

public:
    // clock: the steady time of the trend's entries, in milliseconds.
    TrendPane(const ReadingsTrend &trend, std::function<qint64()> clock, const QString &appDir,
              QWidget *parent = nullptr);
    ~TrendPane() override;

    // Draws what the trend holds now, unless paused, hidden or not loaded yet.
    void refresh();
    // Draws at once and hands over the milliseconds the page took (for the bench); -1 when the
    // page is not loaded.
    void drawNow(const std::function<void(double)> &done);

    bool isPaused() const;
    bool isLoaded() const { return loaded; }
    QStringList chosenReadings() const { return chosen; }
    void setChosenReadings(const QStringList &keys);
    QWebEngineView *chartView() const { return view; }
    // Room for the chart's axes and a few minutes of readings at the window's first size.
    QSize sizeHint() const override { return QSize(900, 280); }

signals:
    // A message for the error box: an export that failed.
    void problem(const QString &message);
    // Something the status bar may say for a while: an export that was saved.
    void saved(const QString &message);

protected:
    void showEvent(QShowEvent *event) override;

private:
    QPushButton *button(const QString &text, const QString &tip, const char *name);
    void buildReadingsMenu(QMenu *menu);
    void createView();
    void enableExports();
    void draw();
    void runOnPage(const QString &script);
    void exportRecord();
    void exportPicture();
    QString askPath(const QString &title, const QString &name, const QString &filter);

    const ReadingsTrend &trend;
    std::function<qint64()> clock;
    QString appDir;
    QStringList chosen;
    QList<QAction *> readingActions;
    QPushButton *pauseButton = nullptr;
    QList<QPushButton *> exportButtons;
    QWebEngineView *view = nullptr;
    QTimer tick;        // the time axis runs on while no poll comes
    qint64 drawnAt = 0; // the trend's clock at the last draw
    QString lastDir;
    bool loaded = false;
    bool drawing = false; // a draw is on its way to the page
    bool drawAgain = false;
    bool closing = false; // the page answers the draws still on their way as it goes
    bool grabbing = false; // a picture is being taken of the chart
    std::function<void(double)> whenDrawn;
};
