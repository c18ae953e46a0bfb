#include "window/MessageBox.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <utility>

namespace wexo4 {

void MessageBox::Show(const QString& text) {
    if (const Answerer& answerer = CurrentAnswerer()) {
        answerer(text);
        return;
    }
    const std::unique_ptr<QMessageBox> box = Build(text);
    box->exec();
}

std::unique_ptr<QMessageBox> MessageBox::Build(const QString& text) {
    const QString title = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    // Without a parent the box is modal for the whole application and is
    // placed on the screen rather than over the main window.
    auto box = std::make_unique<QMessageBox>(QMessageBox::NoIcon, title, text, QMessageBox::Ok);
    box->setWindowModality(Qt::ApplicationModal);
    box->setDefaultButton(QMessageBox::Ok);
    box->setEscapeButton(QMessageBox::Ok);
    return box;
}

void MessageBox::SetAnswerer(Answerer answerer) {
    CurrentAnswerer() = std::move(answerer);
}

MessageBox::Answerer& MessageBox::CurrentAnswerer() {
    static Answerer answerer;
    return answerer;
}

}  // namespace wexo4
