/*
 * Keeps each status line in step with the verdict stored behind it. The setters write the verdict
 * and its details into app.g and then build the line's text from that stored result with
 * statusText, so the two cannot drift apart through them. failStressCheck adds the check to a set
 * of failed ones before taking the same path, which lets a later failure replace the line without
 * losing the earlier one.
 */
#include "app/results.h"

#include "app/app.h"

namespace kretos {
namespace {

// A computation that an error stopped gives no verdict.
constexpr const char* kStopped = "Obliczenia przerwane!";

std::string atPoint(const char* before, char point, const char* after) {
    // The std::string has to come first: const char* + char would be pointer arithmetic instead of
    // joining. Point 'C' in the tensile text gives "... w punkcie C większe od granicznego!".
    return std::string(before) + point + after;
}

} // namespace

std::string statusText(const TrajectoryResult& r) {
    switch (r.verdict) {
    case TrajectoryVerdict::Passed:
        return "Trajektoria prawidłowa!";
    case TrajectoryVerdict::RadiusCB:
        return "Promień odcinka CB mniejszy od minimalnego!";
    case TrajectoryVerdict::RadiusED:
        return "Promień odcinka ED mniejszy od minimalnego!";
    case TrajectoryVerdict::LengthDC:
        return "Długość odcinka DC mniejsza od zera!";
    case TrajectoryVerdict::PullForce:
        return "Siła instalacyjna większa od dopuszczalnej!";
    case TrajectoryVerdict::ImpossibleInput:
        return r.impossible;
    case TrajectoryVerdict::Stopped:
        break;
    }
    return kStopped;
}

std::string statusText(const StressResult& r) {
    switch (r.verdict) {
    case StressVerdict::NotComputed:
        return "Wykonaj obliczenia!";
    case StressVerdict::Passed:
        return "Prawidłowo - naprężenia mniejsze od dopuszczalnych!";
    case StressVerdict::Tensile:
        return atPoint("Naprężenie rozciągające w punkcie ", r.point, " większe od granicznego!");
    case StressVerdict::Bending:
        return atPoint("Naprężenie zginające w punkcie ", r.point, " większe od granicznego!");
    case StressVerdict::Hoop:
        return atPoint("Naprężenie obwodowe w punkcie ", r.point, " większe od granicznego!");
    case StressVerdict::Combined:
        return atPoint("Niespełnione kryterium naprężeń łączonych w punkcie ", r.point, "!");
    case StressVerdict::HoopLoad:
        return "Naprężenie obwodowe od obciążenia większe od krytycznego!";
    case StressVerdict::ShearLoad:
        return "Naprężenie ścinające od obciążenia większe od dopuszczalnego!";
    case StressVerdict::ShearPressure:
        return "Naprężenie ścinające od ciśn. wewn. większe od dopuszczalnego!";
    case StressVerdict::ImpossibleInput:
        return r.impossible;
    case StressVerdict::Stopped:
        break;
    }
    return kStopped;
}

void setTrajectoryVerdict(App& app, TrajectoryVerdict verdict, std::string impossible) {
    TrajectoryResult& r = app.g.trajectory;
    r.verdict = verdict;
    // Replaced on each call, so the default empty message clears one left by an earlier
    // ImpossibleInput.
    r.impossible = std::move(impossible);
    app.w.LE_Traj_Status.text = statusText(r);
}

void setStressVerdict(App& app, StressVerdict verdict, char point, std::string impossible) {
    StressResult& r = app.g.stress;
    r.verdict = verdict;
    r.point = point;
    r.impossible = std::move(impossible);
    app.w.LE_Naprez_Status.text = statusText(r);
}

void failStressCheck(App& app, StressVerdict check, char point) {
    // One bit a check: Tensile (2) and then Bending (3) leave 4 | 8 = 12, while the verdict names
    // Bending alone. setStressVerdict does not clear the bits.
    app.g.stress.failedChecks |= StressResult::failedBit(check);
    setStressVerdict(app, check, point);
}

} // namespace kretos
