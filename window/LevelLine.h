#pragma once

#include <QWidget>

class QLabel;

namespace wexo4 {

// Three marks, one filled for each clean exercise in a row towards the next
// level, drawn in the window's text colour as discs and rings that scale
// with the widget's height. They only show what the run's words beside
// them say, so a screen reader reads the words and passes the marks by.
class RunMarks final : public QWidget {
    Q_OBJECT

public:
    explicit RunMarks(QWidget* parent = nullptr);

    void SetFilled(int filled, int marks);
    [[nodiscard]] int Filled() const { return filled_; }
    [[nodiscard]] int Marks() const { return marks_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int filled_ = 0;
    int marks_ = 0;
};

// The ladder's lines under the grid, as the tutor shows them.
struct LevelLine {
    QLabel* level = nullptr;  // the level and what it poses, wrapped in its room
    RunMarks* marks = nullptr;
    QLabel* run = nullptr;  // the run in words
};

}  // namespace wexo4
