#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <optional>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace wexo4 {

// The small window that asks who is practising, for a class that shares one
// computer: the learners of the record in large type, and a field for a new
// name. Arrows and Enter pick a name, Tab reaches the field, Enter there
// starts with what is typed; Escape closes it without a name. A name typed
// that is a learner's of the record, as a person would read it
// (LearnerKey), is taken as the record spells it. Names are shown with
// their control characters made visible, and kept as the record has them.
class LearnerChooser final : public QDialog {
    Q_OBJECT

public:
    explicit LearnerChooser(QStringList learners, QWidget* parent = nullptr);

    // The name picked or typed; empty while there is none.
    [[nodiscard]] QString Chosen() const;

    // Asks, and gives the name, or none if the window was closed without one.
    [[nodiscard]] static std::optional<QString> Ask(const QStringList& learners);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void PickFirst();
    void Start();
    void UpdateStart();

    QStringList learners_;
    QListWidget* list_ = nullptr;
    QLineEdit* newName_ = nullptr;
    QPushButton* start_ = nullptr;
    QTimer pickFirst_;  // once the window shows
};

}  // namespace wexo4
