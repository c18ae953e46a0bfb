#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "support/FakeWindow.h"
#include "support/SeedBoxes.h"
#include "support/SimulatedChild.h"
#include "tutor/ClockRandom.h"
#include "tutor/Exercises.h"
#include "tutor/LearnerModel.h"
#include "tutor/RandomSource.h"
#include "tutor/Tutor.h"

namespace {

// A run as the program starts it: the clock-seeded generator, the first
// exercise posed and the score at 0.
class Run {
public:
    explicit Run(tutor::RandomSource& random) : tutor(state, window, random) {
        tutor.ForgetLastExercise();
        tutor.MakeProblem();
        tutor.BeginRun();
    }

    // The digit the current step expects, as the learner types it.
    [[nodiscard]] std::string DigitOfFirstStep() const {
        return {
            static_cast<char>('0' + state.Sheet.DigitOf(state.Sheet.CellOfStep(tutor::FirstStep)))};
    }

    tutor::TutorState state;
    fakes::FakeWindow window;
    tutor::Tutor tutor;
};

tutor::ClockRandom& ClockSeeded() {
    static tutor::ClockRandom random = [] {
        tutor::ClockRandom clock;
        clock.Randomize();
        return clock;
    }();
    return random;
}

// Answers 0 to everything until switched: every draw is then 100 x 10, and
// the final family 140 x 32 is barred by a last multiplier of 32.
class RejectingUntilSwitched final : public tutor::RandomSource {
public:
    explicit RejectingUntilSwitched(tutor::RandomSource& real) : real_(real) {}

    std::int16_t Random(std::int16_t n) override {
        return rejecting_ ? std::int16_t{0} : real_.Random(n);
    }
    void Reject(bool rejecting) { rejecting_ = rejecting; }

private:
    tutor::RandomSource& real_;
    bool rejecting_ = true;
};

constexpr std::int64_t DrawsPerCycle = 65001;

void MakeProblem(benchmark::State& state) {
    Run run(ClockSeeded());
    for (auto _ : state) {
        run.tutor.MakeProblem();
        benchmark::DoNotOptimize(run.state.Sheet.Product());
    }
}
BENCHMARK(MakeProblem);

void ExhaustedCycle(benchmark::State& state) {
    RejectingUntilSwitched random(ClockSeeded());
    random.Reject(false);
    Run run(random);
    // Dismissing the report lets the next cycle find an exercise at once.
    run.window.OnMessage([&] { random.Reject(false); });
    for (auto _ : state) {
        run.state.LastMultiplier = 32;
        random.Reject(true);
        run.tutor.MakeProblem();
        benchmark::DoNotOptimize(run.state.Sheet.Product());
    }
    state.SetItemsProcessed(state.iterations() * DrawsPerCycle);
    // Two per call shows that every timed call did run out of draws.
    state.counters["messages_per_call"] =
        static_cast<double>(run.window.Messages().size()) / static_cast<double>(state.iterations());
}
BENCHMARK(ExhaustedCycle)->Unit(benchmark::kMillisecond);

void ClickOnWrongBox(benchmark::State& state) {
    Run run(ClockSeeded());
    for (auto _ : state) {
        run.tutor.CellChosen(fakes::SeedCell(6));
    }
}
BENCHMARK(ClickOnWrongBox);

void ClickOnRightBox(benchmark::State& state) {
    Run run(ClockSeeded());
    for (auto _ : state) {
        run.state.Phase = tutor::Phase::ChooseBox;
        run.tutor.CellChosen(fakes::SeedCell(8));
    }
}
BENCHMARK(ClickOnRightBox);

void WrongDigitTyped(benchmark::State& state) {
    Run run(ClockSeeded());
    run.tutor.CellChosen(fakes::SeedCell(8));
    for (auto _ : state) {
        run.tutor.CellTextChanged(fakes::SeedCell(8), "x");
    }
}
BENCHMARK(WrongDigitTyped);

void RightDigitTyped(benchmark::State& state) {
    Run run(ClockSeeded());
    run.tutor.CellChosen(fakes::SeedCell(8));
    const std::string digit = run.DigitOfFirstStep();
    for (auto _ : state) {
        run.state.Step = 1;
        run.state.Phase = tutor::Phase::EnterDigit;
        run.tutor.CellTextChanged(fakes::SeedCell(8), digit);
    }
}
BENCHMARK(RightDigitTyped);

void MegabytePasteJudged(benchmark::State& state) {
    constexpr std::int64_t Megabyte = std::int64_t{1} << 20;
    Run run(ClockSeeded());
    run.tutor.CellChosen(fakes::SeedCell(8));
    const std::string page(Megabyte, '7');
    for (auto _ : state) {
        run.tutor.CellTextChanged(fakes::SeedCell(8), page);
    }
    state.SetBytesProcessed(state.iterations() * Megabyte);
}
BENCHMARK(MegabytePasteJudged)->Unit(benchmark::kMicrosecond);

// Arguments: the shape's place in tutor::AllShapes, the carries setting's in tutor::AllCarries.
void ShapesAndCarries(benchmark::internal::Benchmark* benchmark) {
    for (std::size_t shape = 0; shape < tutor::AllShapes.size(); ++shape) {
        for (std::size_t carries = 0; carries < tutor::AllCarries.size(); ++carries) {
            benchmark->Args({static_cast<std::int64_t>(shape), static_cast<std::int64_t>(carries)});
        }
    }
}

tutor::Shape ShapeOf(const benchmark::State& state) {
    return tutor::AllShapes[static_cast<std::size_t>(state.range(0))];
}

tutor::Carries CarriesOf(const benchmark::State& state) {
    return tutor::AllCarries[static_cast<std::size_t>(state.range(1))];
}

std::string Label(const benchmark::State& state) {
    return tutor::ShapeName(ShapeOf(state)) + " " + tutor::CarriesName(CarriesOf(state));
}

// One exercise of a shape and setting, barred from the factors of the one before.
void DrawExercise(benchmark::State& state) {
    tutor::Factors last{};
    for (auto _ : state) {
        last = tutor::DrawExercise(ShapeOf(state), CarriesOf(state), last, ClockSeeded());
        benchmark::DoNotOptimize(last);
    }
    state.SetLabel(Label(state));
}
BENCHMARK(DrawExercise)->Apply(ShapesAndCarries);

// The worst case: a source that answers 0 poses the same candidate every
// time, the one before, so every draw is rejected and the search runs.
void DrawExerciseSearching(benchmark::State& state) {
    class Zeros final : public tutor::RandomSource {
    public:
        std::int16_t Random(std::int16_t /*n*/) override { return 0; }
    } zeros;
    const tutor::Factors first = tutor::DrawExercise(ShapeOf(state), CarriesOf(state), {}, zeros);
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            tutor::DrawExercise(ShapeOf(state), CarriesOf(state), first, zeros));
    }
    state.SetLabel(Label(state));
}
BENCHMARK(DrawExerciseSearching)->Apply(ShapesAndCarries)->Unit(benchmark::kMicrosecond);

// A whole exercise worked right, box and digit for every step, then New
// problem: the acts of a sheet of the shape, any carries.
void WorkExercise(benchmark::State& state) {
    tutor::TutorState tutorState;
    tutorState.Practice = tutor::Practice::Fixed({ShapeOf(state), tutor::Carries::Any});
    fakes::FakeWindow window;
    tutor::Tutor tutor(tutorState, window, ClockSeeded());
    tutor.ForgetLastExercise();
    tutor.MakeProblem();
    tutor.BeginRun();
    std::int64_t acts = 0;
    for (auto _ : state) {
        while (tutorState.Phase != tutor::Phase::Finished) {
            const std::size_t cell = tutorState.Sheet.CellOfStep(tutorState.Step);
            const tutor::Cell place = tutorState.Sheet.Cells()[cell];
            tutor.CellChosen(place);
            tutor.CellTextChanged(place, std::to_string(tutorState.Sheet.DigitOf(cell)));
            acts += 2;
        }
        tutor.MakeProblem();
        ++acts;
    }
    state.SetItemsProcessed(acts);
    state.SetLabel(Label(state));
}
BENCHMARK(WorkExercise)->Apply([](benchmark::internal::Benchmark* benchmark) {
    for (std::size_t shape = 0; shape < tutor::AllShapes.size(); ++shape) {
        benchmark->Args({static_cast<std::int64_t>(shape), 1});
    }
});

// The learner model hearing the acts of a run as the tutor reports them: 3 x 2
// exercises of a child who forgets the carry and slips, each new problem, box
// and digit; the first attempt at each step is the model's evidence.
void ModelHearsActs(benchmark::State& state) {
    std::mt19937 random(7);  // NOLINT(cert-msc32-c,cert-msc51-cpp): the same acts each run
    const fakes::SimulatedChild child{{{tutor::BugKind::ForgetsCarryMultiplying}}, 0.1};
    std::vector<tutor::Act> acts;
    tutor::Factors last;
    for (int exercise = 0; exercise < 50; ++exercise) {
        last = tutor::DrawExercise({3, 2}, tutor::Carries::Any, last, ClockSeeded());
        const tutor::Sheet sheet(last.multiplicand, last.multiplier);
        const std::vector<tutor::Act> worked = fakes::ExerciseActs(
            sheet, [&](std::size_t step) { return fakes::FirstDigit(child, sheet, step, random); });
        acts.insert(acts.end(), worked.begin(), worked.end());
    }
    const bool posingOnly = state.range(0) == 1;
    std::erase_if(acts, [&](const tutor::Act& act) {
        return posingOnly && act.kind != tutor::ActKind::NewProblem;
    });
    tutor::LearnerModel model;
    for (auto _ : state) {
        for (const tutor::Act& act : acts) {
            model.Hear(act);
        }
        benchmark::DoNotOptimize(model.Mastery(tutor::Skill::CarryAfterMultiplying));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(acts.size()));
    state.SetLabel(posingOnly ? "new problems only" : "every act of 50 exercises");
}
BENCHMARK(ModelHearsActs)->Arg(0)->Arg(1);

}  // namespace

BENCHMARK_MAIN();
