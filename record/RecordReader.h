#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QIODevice>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace wexo4 {

// The levels a hint row may name: 0 names the mistake, 1..3 the levels of help.
inline constexpr int HintLevels = 4;

// The acts a row records.
enum class RecordAct : std::uint8_t { NewProblem, Box, Digit, Hint, Quit };

// One row of a record, read back: what the learner did, when, and how the
// rules judged it. Texts are as they were typed, the formula guard taken
// off; show them through VisibleText.
struct RecordEntry {
    QDateTime time;  // with the offset it was written with
    QString learner;
    QString exercise;  // such as 295x23
    QString shape;     // such as 3x2
    std::optional<int> rung;
    std::optional<int> step;
    std::optional<int> line;    // the box acted on, as the sheet counts it
    std::optional<int> column;  // 0 the ones
    RecordAct act = RecordAct::NewProblem;
    QString entered;
    std::optional<bool> right;  // for a box or a digit
    // A change that empties a box, or takes a wrong digit out: the putting
    // right of a slip, not a slip. A record of the first version has no
    // column for it; there a wrong digit that leaves the box empty is one.
    bool correction = false;
    bool finished = false;
    QString mistake;  // the key of the mistake named, or empty
    int hint = 0;     // 0..3
    std::optional<int> points;
    std::optional<int> score;
};

// One line of a record after its header, as the reader found it.
struct RecordLine {
    qint64 number = 0;   // the line, counted from 1 for the header's
    qint64 start = 0;    // where its bytes start in the file
    qint64 end = 0;      // past its line end, or the end of the file
    bool ended = false;  // false: the file ends inside it, with no line end
    // The row, or none where the line is not a row of this program.
    std::optional<RecordEntry> entry;
    // For a line that is not ended: it is the start of one of this
    // program's rows, as a write cut short leaves it (see IsTornRow).
    bool torn = false;
};

// Reads a record as a stream, a line at a time, in memory bounded whatever
// the file holds: a line longer than any row is skipped, not kept. A row
// ends at the first line end after its start: a line feed, with the
// carriage return before it if there is one, as the program writes it and
// as a spreadsheet saves it; no field of a row ever holds a line end. The
// device stays the caller's and is read from where it stands.
class RecordReader {
public:
    // Reads the header first: Version() tells whether it is one of this
    // program's, with or without the byte-order mark.
    explicit RecordReader(QIODevice& device);
    // Goes on with the rows of a record of the version, from the device's
    // position, which is `offset` in the file and starts line `line`.
    RecordReader(QIODevice& device, int version, qint64 offset, qint64 line);

    // The version of the record's header, or 0 for anything else.
    [[nodiscard]] int Version() const { return version_; }
    // Where in the file the next line starts, and its number.
    [[nodiscard]] qint64 Position() const { return offset_ + at_; }
    [[nodiscard]] qint64 LineNumber() const { return line_; }

    // The next line after the header, or none at the end (or where there is
    // no record to read).
    [[nodiscard]] std::optional<RecordLine> Next();

private:
    // The next line's bytes without its line end; false at the end.
    bool NextLine(QByteArray& line, RecordLine& found);
    void ReadHeader();
    bool Fill();

    QIODevice& device_;
    int version_ = 0;
    QByteArray buffer_;
    qsizetype at_ = 0;   // where the next line starts in the buffer
    qint64 offset_ = 0;  // the file's offset of buffer_[0]
    qint64 line_ = 1;
    bool atEnd_ = false;
    std::vector<QByteArray> fields_;
};

// The row that a line of a record of the version holds, or none if the
// line (its line end taken off) is not one of this program's rows.
[[nodiscard]] std::optional<RecordEntry> ReadEntry(QByteArrayView line, int version,
                                                   std::vector<QByteArray>& fields);

// Whether bytes at the end of a record, after its last line end, are the
// start of one of this program's rows cut short, as a write killed midway
// leaves it: they start with the row's time, or a start of it, hold no
// byte that no row holds (a NUL), and split as a row does (a quoted field
// may be left open) into fewer fields than a row, or into all of them with
// the score cut off a row that has an exercise, which this program never
// writes. Anything else there, an adult's note for one, is not this
// program's. A torn line has no entry.
[[nodiscard]] bool IsTornRow(QByteArrayView tail, int version);

}  // namespace wexo4
