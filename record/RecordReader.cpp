#include "record/RecordReader.h"

#include <QByteArrayView>
#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

#include "record/RecordFormat.h"

namespace wexo4 {

namespace {

constexpr qint64 Chunk = qint64{1} << 16;
// A header is a short line: a file whose first line end is further on holds
// no record, and is not read further to find it.
constexpr qsizetype MaxHeaderBytes = 4096;
// What a record may hold in its numbers: any step, box and rung of a sheet.
constexpr int MaxSmallNumber = 99;

// The act of a name in the act column.
std::optional<RecordAct> ActOf(QByteArrayView name) {
    static constexpr std::array<std::pair<RecordAct, const char*>, 5> Names{{
        {RecordAct::NewProblem, "new-problem"},
        {RecordAct::Box, "box"},
        {RecordAct::Digit, "digit"},
        {RecordAct::Hint, "hint"},
        {RecordAct::Quit, "quit"},
    }};
    for (const auto& [act, text] : Names) {
        if (name == QByteArrayView(text)) {
            return act;
        }
    }
    return std::nullopt;
}

// Reads an optional whole number: empty is none; `ok` turns false for
// anything but digits with an optional minus, or a number out of bounds.
std::optional<int> Number(QByteArrayView text, bool& ok, int lowest, int highest) {
    if (text.isEmpty()) {
        return std::nullopt;
    }
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [past, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || past != end || value < lowest || value > highest) {
        ok = false;
        return std::nullopt;
    }
    return value;
}

std::optional<bool> Flag(QByteArrayView text, const char* yes, const char* no, bool& ok) {
    if (text.isEmpty()) {
        return std::nullopt;
    }
    if (text == QByteArrayView(yes)) {
        return true;
    }
    if (no != nullptr && text == QByteArrayView(no)) {
        return false;
    }
    ok = false;
    return std::nullopt;
}

// The field of the column in a row of the version; empty for a column the
// version lacks.
class RowFieldsOf {
public:
    RowFieldsOf(const std::vector<QByteArray>& fields, int version)
        : fields_(fields), version_(version) {}

    [[nodiscard]] QByteArrayView Raw(Column column) const {
        const std::optional<std::size_t> index = FieldIndex(column, version_);
        return index ? QByteArrayView(fields_[*index]) : QByteArrayView();
    }
    [[nodiscard]] QString Text(Column column) const {
        return Unguarded(QString::fromUtf8(Raw(column)));
    }

private:
    const std::vector<QByteArray>& fields_;
    int version_;
};

// Whether the text is a start of a record time: its digits and signs in
// their places, as far as it goes.
bool StartsLikeTime(QByteArrayView text) {
    static constexpr std::string_view Pattern = "dddd-dd-ddTdd:dd:dd";
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (at >= static_cast<qsizetype>(Pattern.size())) {
            return text[at] == '+' || text[at] == '-';
        }
        const char wanted = Pattern[static_cast<std::size_t>(at)];
        const bool digit = text[at] >= '0' && text[at] <= '9';
        if (wanted == 'd' ? !digit : text[at] != wanted) {
            return false;
        }
    }
    return true;
}

QByteArrayView WithoutCarriageReturn(QByteArrayView line) {
    return line.endsWith('\r') ? line.chopped(1) : line;
}

}  // namespace

std::optional<RecordEntry> ReadEntry(QByteArrayView line, int version,
                                     std::vector<QByteArray>& fields) {
    if (!SplitFields(line, fields) || fields.size() != ColumnCountOf(version)) {
        return std::nullopt;
    }
    const RowFieldsOf row(fields, version);
    RecordEntry entry;
    const std::optional<QDateTime> time = ReadRecordTime(row.Raw(Column::Time));
    const std::optional<RecordAct> act = ActOf(row.Raw(Column::Act));
    bool ok = time && act;
    if (!ok) {
        return std::nullopt;
    }
    entry.time = *time;
    entry.act = *act;
    entry.learner = row.Text(Column::Learner);
    entry.exercise = row.Text(Column::Exercise);
    entry.shape = row.Text(Column::Shape);
    entry.rung = Number(row.Raw(Column::Rung), ok, 0, MaxSmallNumber);
    entry.step = Number(row.Raw(Column::Step), ok, 1, MaxSmallNumber);
    entry.line = Number(row.Raw(Column::Line), ok, 0, MaxSmallNumber);
    entry.column = Number(row.Raw(Column::CellColumn), ok, 0, MaxSmallNumber);
    entry.entered = row.Text(Column::Entered);
    entry.right = Flag(row.Raw(Column::Result), "right", "wrong", ok);
    entry.finished = Flag(row.Raw(Column::Finished), "yes", nullptr, ok).value_or(false);
    entry.mistake = row.Text(Column::Mistake);
    entry.hint = Number(row.Raw(Column::Hint), ok, 0, HintLevels - 1).value_or(0);
    entry.points = Number(row.Raw(Column::Points), ok, -MaxSmallNumber, MaxSmallNumber);
    entry.score = Number(row.Raw(Column::Score), ok, 0, std::numeric_limits<int>::max());
    const bool emptied =
        entry.act == RecordAct::Digit && entry.right == false && entry.entered.isEmpty();
    entry.correction = FieldIndex(Column::Correction, version)
                           ? Flag(row.Raw(Column::Correction), "yes", nullptr, ok).value_or(false)
                           : emptied;
    return ok ? std::optional<RecordEntry>(std::move(entry)) : std::nullopt;
}

bool IsTornRow(QByteArrayView tail, int version) {
    tail = WithoutCarriageReturn(tail);
    // The time, first, is never quoted.
    if (tail.isEmpty() || tail.startsWith('"') || tail.contains('\0') || tail.contains('\n') ||
        tail.size() > MaxRowBytes) {
        return false;
    }
    // Split as a row is, so that commas in quotes are not taken for the
    // fields' own; a cut inside quotes leaves them open.
    std::vector<QByteArray> fields;
    const bool closed = SplitFields(tail, fields);
    const QByteArray quoteClosed = closed ? QByteArray() : tail.toByteArray() + '"';
    if (!closed && !SplitFields(quoteClosed, fields)) {
        return false;
    }
    if (fields.size() > 1 && !ReadRecordTime(fields.front())) {
        return false;
    }
    const std::size_t count = ColumnCountOf(version);
    if (!StartsLikeTime(fields.front()) || fields.size() > count) {
        return false;
    }
    // All of a row's fields but its score cut off: every row with an
    // exercise ends with the score, which is never quoted.
    const RowFieldsOf row(fields, version);
    return fields.size() < count ||
           (closed && row.Raw(Column::Score).isEmpty() && !row.Raw(Column::Exercise).isEmpty());
}

RecordReader::RecordReader(QIODevice& device) : device_(device), offset_(device.pos()) {
    ReadHeader();
}

RecordReader::RecordReader(QIODevice& device, int version, qint64 offset, qint64 line)
    : device_(device),
      version_(ColumnCountOf(version) > 0 ? version : 0),
      offset_(offset),
      line_(line) {}

bool RecordReader::Fill() {
    if (atEnd_) {
        return false;
    }
    // What the lines before took is dropped first, so that the buffer holds
    // at most one line and a chunk.
    if (at_ > 0) {
        buffer_.remove(0, at_);
        offset_ += at_;
        at_ = 0;
    }
    const qsizetype had = buffer_.size();
    buffer_.resize(had + Chunk);
    const qint64 read = device_.read(&buffer_[had], Chunk);
    buffer_.resize(had + std::max<qint64>(read, 0));
    atEnd_ = read <= 0;
    return read > 0;
}

bool RecordReader::NextLine(QByteArray& line, RecordLine& found) {
    found.start = offset_ + at_;
    qsizetype scanned = 0;  // of the bytes after at_, those with no line feed
    bool overlong = false;
    for (;;) {
        const qsizetype feed = buffer_.indexOf('\n', at_ + scanned);
        if (feed >= 0) {
            found.end = offset_ + feed + 1;
            found.ended = true;
            if (!overlong) {
                line = buffer_.sliced(at_, feed - at_);
            }
            at_ = feed + 1;
            break;
        }
        scanned = buffer_.size() - at_;
        if (scanned > MaxRowBytes) {
            // Too long for a row of this program: read on to its line end,
            // only its place kept.
            overlong = true;
            offset_ += buffer_.size();
            buffer_.truncate(0);  // its room kept for the rest
            at_ = 0;
            scanned = 0;
        }
        if (!Fill()) {
            if (!overlong && scanned == 0) {
                return false;
            }
            found.end = offset_ + buffer_.size();
            if (!overlong) {
                line = buffer_.sliced(at_);
                found.torn = IsTornRow(line, version_);
            }
            at_ = buffer_.size();
            break;
        }
    }
    found.number = line_++;
    return true;
}

void RecordReader::ReadHeader() {
    while (buffer_.indexOf('\n', at_) < 0 && buffer_.size() < MaxHeaderBytes && Fill()) {
    }
    const qsizetype feed = buffer_.indexOf('\n');
    if (feed < 0 || feed > MaxHeaderBytes) {
        return;
    }
    QByteArrayView header = WithoutCarriageReturn(QByteArrayView(buffer_).first(feed));
    if (header.startsWith(ByteOrderMark)) {
        header = header.sliced(ByteOrderMark.size());
    }
    if (!SplitFields(header, fields_)) {
        return;
    }
    QStringList names;
    for (const QByteArray& field : fields_) {
        names << QString::fromUtf8(field);
    }
    for (int version = FirstVersion; version <= NewestVersion; ++version) {
        if (names == HeaderNames(version)) {
            version_ = version;
        }
    }
    if (version_ > 0) {
        at_ = feed + 1;
        line_ = 2;
    }
}

std::optional<RecordLine> RecordReader::Next() {
    if (version_ == 0) {
        return std::nullopt;
    }
    QByteArray line;
    RecordLine found;
    if (!NextLine(line, found)) {
        return std::nullopt;
    }
    if (!found.torn && (!line.isEmpty() || found.ended)) {
        found.entry = ReadEntry(WithoutCarriageReturn(line), version_, fields_);
    }
    return found;
}

}  // namespace wexo4
