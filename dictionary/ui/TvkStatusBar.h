#pragma once
// A one-field status line: the text at the left, the status icon at the
// right end and, while the message has a help context, the help marker just
// before it. A click asks the window to open that help or clear the line.

#include <QIcon>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

class TTvkStatusBar : public QWidget {
    Q_OBJECT
public:
    explicit TTvkStatusBar(QWidget* parent = nullptr);

    // The status icons by index, and which of them is the help marker.
    void SetImages(std::vector<QIcon> images) { FImages = std::move(images); }
    int ImageHelpIndex = -1;

    // Stores the icon and help context, shows the text, raises OnDraw and
    // repaints at once (while painting is held: when the hold ends).
    void ShowMessage(int icon, const QString& text, int helpContext);
    // Holds the painting of messages until as many releases as holds: a
    // step that shows several in a row paints the window once, with the
    // last, rather than once for each.
    void HoldPainting() { ++FHolds; }
    void ReleasePainting();
    void ShowText(int icon, const QString& text) { ShowMessage(icon, text, 0); }

    int Icon() const { return FIcon; }
    int HelpContext() const { return FHelpContext; }
    const QString& Text() const { return FText; }

    // Raised every time a message is shown, with its icon and text.
    std::function<void(int icon, const QString& text)> OnDraw;

    QSize sizeHint() const override;

    // The program's status pictures: info, notice, error, hint, progress and
    // the help marker, in that order.
    static std::vector<QIcon> StandardImages();
    // An error's yellow line with navy text; otherwise the window's colours.
    void ShowErrorColours(bool error, const QPalette& window);

signals:
    void Clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Inside the bevel: what a new message changes. The bevel is drawn only
    // when it is exposed, since the style strokes it slowly.
    QRect Inside() const;
    bool HasImage(int index) const {
        return index >= 0 && index < static_cast<int>(FImages.size());
    }

    std::vector<QIcon> FImages;
    int FIcon = -1;
    int FHelpContext = 0;
    QString FText;
    int FHolds = 0;
    bool FShownWhileHeld = false;
};
