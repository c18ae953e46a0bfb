#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tutor/Act.h"
#include "tutor/Sheet.h"
#include "tutor/WindowOps.h"

namespace fakes {

// The message in English with its words and numbers in place, as the window
// shows it when no catalogue is installed: %n stands for the n-th of the
// words, then the numbers, wherever and however often it occurs.
inline std::string English(const tutor::Message& message) {
    std::string text;
    const std::string_view source(message.source);
    const std::size_t words = message.words.size();
    for (std::size_t at = 0; at < source.size(); ++at) {
        const bool placeholder = source[at] == '%' && at + 1 < source.size() &&
                                 source[at + 1] >= '1' && source[at + 1] <= '9';
        const auto index = placeholder ? static_cast<std::size_t>(source[at + 1] - '1') : 0;
        if (placeholder && index < words) {
            text += message.words[index];
            ++at;
        } else if (placeholder && index - words < message.numbers.size()) {
            text += std::to_string(message.numbers[index - words]);
            ++at;
        } else {
            text += source[at];
        }
    }
    return text;
}

// A window that only remembers what the tutor did to it, and lets a test
// act as the learner on its answer boxes.
class FakeWindow final : public tutor::WindowOps {
public:
    void ShowSheet(const tutor::Sheet& sheet, const std::vector<tutor::Sheet>& room) override {
        sheet_ = sheet;
        room_ = room;
        questions_.resize(sheet.FactorDigits().size());
        answers_.resize(sheet.Cells().size());
        ++sheetsShown_;
    }
    void SetCaption(tutor::Label label, const tutor::Message& message) override {
        captions_[static_cast<std::size_t>(label)] = English(message);
    }
    void SetFactorDigit(tutor::FactorDigit place, std::uint8_t digit) override {
        questions_[QuestionIndex(place)] = std::to_string(digit);
    }
    void ClearAnswer(tutor::Cell cell) override {
        answers_[AnswerIndex(cell)].text.clear();
        answers_[AnswerIndex(cell)].kept = false;
    }
    void KeepAnswer(tutor::Cell cell) override { answers_[AnswerIndex(cell)].kept = true; }
    void SetAnswerEnabled(tutor::Cell cell, bool enabled) override {
        answers_[AnswerIndex(cell)].enabled = enabled;
        if (!enabled && focus_ == cell) {
            focus_.reset();
        }
    }
    void FocusAnswer(tutor::Cell cell) override { focus_ = cell; }
    void ShowMessage(const tutor::Message& message) override {
        messages_.push_back(English(message));
        if (onMessage_) {
            onMessage_();
        }
    }

    void MarkAnswer(tutor::Cell cell) override { marked_ = cell; }
    void OfferHint(bool offered) override { hintOffered_ = offered; }
    void ShowLevel(const tutor::LevelView& level) override {
        level_ = English(level.level);
        run_ = English(level.run);
        filled_ = level.filled;
        if (!level.told.IsEmpty()) {
            announcedLevels_.push_back(English(level.told));
        }
    }
    void ShowCarries(const tutor::CarrySheet& carries) override {
        carries_ = carries;
        if (carries.written) {
            writtenCarries_.push_back(English(carries.marks.at(*carries.written).name));
        }
    }
    void ReportAct(const tutor::Act& act) override { acts_.push_back(act); }

    // What the learner's typing leaves in a box, before the tutor hears of it.
    void Type(tutor::Cell cell, std::string text) {
        answers_[AnswerIndex(cell)].text = std::move(text);
    }
    // The text the box of the cell shows.
    [[nodiscard]] const std::string& AnswerText(tutor::Cell cell) const {
        return answers_[AnswerIndex(cell)].text;
    }
    void OnMessage(std::function<void()> action) { onMessage_ = std::move(action); }

    [[nodiscard]] const std::string& Caption(tutor::Label label) const {
        return captions_[static_cast<std::size_t>(label)];
    }
    // The factors' digits by their boxes' places in the grid, from 0.
    [[nodiscard]] const std::string& Question(std::size_t place) const {
        return questions_.at(place);
    }
    [[nodiscard]] bool IsEnabled(tutor::Cell cell) const {
        return answers_[AnswerIndex(cell)].enabled;
    }
    [[nodiscard]] bool IsKept(tutor::Cell cell) const { return answers_[AnswerIndex(cell)].kept; }
    [[nodiscard]] std::optional<tutor::Cell> Focus() const { return focus_; }
    // The box marked since the mark was last taken, which the window does
    // at the learner's next act.
    [[nodiscard]] std::optional<tutor::Cell> TakeMark() { return std::exchange(marked_, {}); }
    // The sheet last laid out.
    [[nodiscard]] const tutor::Sheet& LaidOut() const { return sheet_; }
    // What the grid was asked to keep room for with the last sheet.
    [[nodiscard]] const std::vector<tutor::Sheet>& Room() const { return room_; }
    [[nodiscard]] bool HintOffered() const { return hintOffered_; }
    // The rung shown, the run towards the next in words and marks, and
    // everything the ladder told, in order.
    [[nodiscard]] const std::string& Level() const { return level_; }
    [[nodiscard]] const std::string& Run() const { return run_; }
    [[nodiscard]] int FilledMarks() const { return filled_; }
    [[nodiscard]] const std::vector<std::string>& AnnouncedLevels() const {
        return announcedLevels_;
    }
    [[nodiscard]] const std::vector<std::string>& Messages() const { return messages_; }
    // The carries last shown, none before the tutor first shows any; and
    // every carry told as written, in order.
    [[nodiscard]] const std::optional<tutor::CarrySheet>& Carries() const { return carries_; }
    [[nodiscard]] const std::vector<std::string>& WrittenCarries() const { return writtenCarries_; }
    // The acts reported since the last call.
    [[nodiscard]] std::vector<tutor::Act> TakeActs() { return std::exchange(acts_, {}); }

    // The answer boxes that are enabled, by their numbers in the grid, as a
    // string such as "6 7 8" for readable failures.
    [[nodiscard]] std::string EnabledBoxes() const {
        std::string names;
        for (std::size_t index = 0; index < answers_.size(); ++index) {
            if (answers_[index].enabled) {
                const std::size_t number = questions_.size() + index + 1;
                names += (names.empty() ? "" : " ") + std::to_string(number);
            }
        }
        return names;
    }
    [[nodiscard]] std::size_t AnswerCount() const { return answers_.size(); }
    [[nodiscard]] std::size_t QuestionCount() const { return questions_.size(); }
    [[nodiscard]] int SheetsShown() const { return sheetsShown_; }

private:
    struct Answer {
        std::string text;
        bool enabled = true;
        bool kept = false;
    };

    [[nodiscard]] std::size_t QuestionIndex(tutor::FactorDigit place) const {
        const std::vector<tutor::FactorDigit> digits = sheet_.FactorDigits();
        const auto found = std::find(digits.begin(), digits.end(), place);
        if (found == digits.end()) {
            throw std::out_of_range("no such digit of the exercise on this sheet");
        }
        return static_cast<std::size_t>(found - digits.begin());
    }
    [[nodiscard]] std::size_t AnswerIndex(tutor::Cell cell) const {
        const std::optional<std::size_t> index = sheet_.IndexOf(cell);
        if (!index || *index >= answers_.size()) {
            throw std::out_of_range("no such answer box on this sheet");
        }
        return *index;
    }

    std::array<std::string, 3> captions_;
    tutor::Sheet sheet_;
    std::vector<tutor::Sheet> room_;
    std::vector<std::string> questions_;
    std::vector<Answer> answers_;
    std::optional<tutor::Cell> focus_;
    std::optional<tutor::Cell> marked_;
    bool hintOffered_ = false;
    int sheetsShown_ = 0;
    std::string level_;
    std::string run_;
    int filled_ = 0;
    std::vector<std::string> announcedLevels_;
    std::vector<std::string> messages_;
    std::optional<tutor::CarrySheet> carries_;
    std::vector<std::string> writtenCarries_;
    std::vector<tutor::Act> acts_;
    std::function<void()> onMessage_;
};

}  // namespace fakes
