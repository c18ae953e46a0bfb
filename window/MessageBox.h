#pragma once

#include <QString>
#include <functional>
#include <memory>

class QMessageBox;

namespace wexo4 {

// The program's modal message: no icon, one OK button that Enter and Esc
// also press, titled with the program's file name, centred on the screen.
//
// Tests cannot answer a dialog that runs its own event loop, so they may set
// an answerer: while one is set, Show hands it the text and returns at once,
// as if the learner had pressed OK.
class MessageBox {
public:
    using Answerer = std::function<void(const QString& text)>;

    static void Show(const QString& text);
    // The box Show runs, before it is shown.
    [[nodiscard]] static std::unique_ptr<QMessageBox> Build(const QString& text);

    static void SetAnswerer(Answerer answerer);

private:
    static Answerer& CurrentAnswerer();
};

}  // namespace wexo4
