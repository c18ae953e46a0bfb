#include "window/LearnerChooser.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "language/VisibleText.h"
#include "record/RecordRows.h"

namespace wexo4 {

namespace {

// The names stand out for a child: the list's type the largest, the field's
// a little smaller, the words round them as the desktop has them.
constexpr double ListScale = 1.75;
constexpr double FieldScale = 1.35;
constexpr int VisibleNames = 6;

QFont Scaled(QFont font, double scale) {
    font.setPointSizeF(font.pointSizeF() * scale);
    return font;
}

}  // namespace

LearnerChooser::LearnerChooser(QStringList learners, QWidget* parent)
    : QDialog(parent),
      learners_(std::move(learners)),
      list_(new QListWidget(this)),
      newName_(new QLineEdit(this)) {
    //: The title of the window that asks a learner for their name before
    //: practice, on a computer a class shares.
    setWindowTitle(tr("Who is practising?"));
    auto* layout = new QVBoxLayout(this);
    //: Above the list of the learners of the record; Alt and the underlined
    //: letter reach the list.
    auto* heading = new QLabel(tr("&Who is practising? Pick your name:"), this);
    heading->setFont(Scaled(font(), FieldScale));
    list_->setFont(Scaled(font(), ListScale));
    for (const QString& learner : learners_) {
        list_->addItem(VisibleText(learner));
    }
    //: What a screen reader calls the list of the learners' names.
    list_->setAccessibleName(tr("Learners"));
    const auto shown = static_cast<int>(std::clamp<qsizetype>(learners_.size(), 1, VisibleNames));
    list_->setMinimumHeight(list_->fontMetrics().height() * shown * 3 / 2);
    heading->setBuddy(list_);
    //: Above the field for a learner whose name is not in the list yet.
    auto* newLabel = new QLabel(tr("Or type a &new name:"), this);
    newLabel->setFont(Scaled(font(), FieldScale));
    newName_->setFont(Scaled(font(), FieldScale));
    newName_->setMaxLength(80);
    newLabel->setBuddy(newName_);
    auto* buttons = new QDialogButtonBox(this);
    //: The button that starts practice with the name picked or typed.
    start_ = buttons->addButton(tr("&Start"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QDialogButtonBox::Cancel);
    start_->setFont(Scaled(font(), FieldScale));
    if (learners_.isEmpty()) {
        heading->hide();
        list_->hide();
        //: Above the name field when the record holds no learner yet.
        newLabel->setText(tr("Who is practising? Type your &name:"));
    }
    layout->addWidget(heading);
    layout->addWidget(list_, 1);
    layout->addWidget(newLabel);
    layout->addWidget(newName_);
    layout->addWidget(buttons);
    connect(list_, &QListWidget::itemActivated, this, &LearnerChooser::Start);
    connect(list_, &QListWidget::currentRowChanged, this, &LearnerChooser::UpdateStart);
    connect(newName_, &QLineEdit::textChanged, this, &LearnerChooser::UpdateStart);
    connect(newName_, &QLineEdit::returnPressed, this, &LearnerChooser::Start);
    connect(buttons, &QDialogButtonBox::accepted, this, &LearnerChooser::Start);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    pickFirst_.setSingleShot(true);
    pickFirst_.setInterval(0);
    connect(&pickFirst_, &QTimer::timeout, this, &LearnerChooser::PickFirst);
    if (!learners_.isEmpty()) {
        list_->setFocus();
    } else {
        newName_->setFocus();
    }
    UpdateStart();
}

// The first name is picked once the window shows, not before, so that a
// screen reader, which hears the window only then, says which it is.
void LearnerChooser::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!learners_.isEmpty() && list_->currentRow() < 0) {
        pickFirst_.start();
    }
}

void LearnerChooser::PickFirst() {
    list_->setCurrentRow(0);
}

QString LearnerChooser::Chosen() const {
    QString typed = newName_->text().trimmed();
    if (typed.isEmpty()) {
        const int row = list_->currentRow();
        return row >= 0 && row < learners_.size() ? learners_[row] : QString();
    }
    const QString key = LearnerKey(typed);
    for (const QString& learner : learners_) {
        if (LearnerKey(learner) == key) {
            return learner;
        }
    }
    return typed;
}

void LearnerChooser::Start() {
    if (!Chosen().isEmpty()) {
        accept();
    }
}

void LearnerChooser::UpdateStart() {
    start_->setEnabled(!Chosen().isEmpty());
}

std::optional<QString> LearnerChooser::Ask(const QStringList& learners) {
    LearnerChooser chooser(learners);
    if (chooser.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return chooser.Chosen();
}

}  // namespace wexo4
