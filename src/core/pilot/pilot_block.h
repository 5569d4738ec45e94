#pragma once
// The pilot hole's data in the project file, as the block "[KRETOS pilot]":
//   line 1   rod length, m
//   line 2   "Dopuszczalna odchyłka", m
//   then     one line per survey joint: MD;pitch;depth (m, %, m; the depth empty when none)
// Numbers with a decimal point, as many digits as give the value back exactly. A project with
// the defaults (9,60 m, 0,50 m, no survey) has no such block.
#include <optional>
#include <string>
#include <vector>

#include "project/project_blocks.h"

namespace kretos {
struct App;
struct PilotSettings;

std::vector<std::string> pilotBlockLines(const PilotSettings& s);
// nullopt when the lines are no pilot block this version can use; then `why`, when given, says
// which line and what is wrong.
std::optional<PilotSettings> pilotFromBlock(const std::vector<std::string>& lines,
                                            BlockFault* why = nullptr);

bool pilotBlockValid(const std::vector<std::string>& lines);
std::optional<BlockFault> pilotBlockFault(const std::vector<std::string>& lines);
std::optional<std::vector<std::string>> pilotBlockStore(const App& app);
void pilotBlockApply(App& app, const std::vector<std::string>* lines);

} // namespace kretos
