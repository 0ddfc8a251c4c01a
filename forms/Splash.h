#pragma once
// The wait box: a small modeless box without a close button whose one label
// tells what the program computes while a library call blocks the event loop.

#include <QDialog>
#include <QString>

namespace Ui {
class TfrmSplash;
}

class TfrmSplash : public QDialog {
    Q_OBJECT

public:
    explicit TfrmSplash(QWidget* parent = nullptr);
    ~TfrmSplash() override;

    void setStatusText(const QString& text);
    QString statusText() const;

    // Shows the box modelessly and has it on the screen, painted, before the
    // caller blocks the event loop; repainting an updated text works the same way.
    void showAndPaint();

private:
    Ui::TfrmSplash* ui;
};

extern TfrmSplash* frmSplash;
