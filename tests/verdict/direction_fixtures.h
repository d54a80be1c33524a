// Charts of hand-set captions for the direction and period tests: every
// palace but the ones a case names holds plain captions that trigger
// nothing of note.
#pragma once

#include <string>
#include <vector>

#include "chart/chart_window_model.h"
#include "period_fixtures.h"
#include "verdict/direction_verdict.h"
#include "verdict/verdict_state.h"

namespace hx::testing {

struct Captions {
  const char* gate = "惊";
  const char* envoyMark = "";
  const char* star = "冲";
  const char* deity = "勾陈";
  const char* earthStem = "戊";
  const char* heavenStem = "戊";
};

inline void SetPalace(ChartWindowModel& w, int p, const Captions& c) {
  w.SetCaption(CaptionField::kGate, p, c.gate);
  w.SetCaption(CaptionField::kEnvoyMark, p, c.envoyMark);
  w.SetCaption(CaptionField::kStar, p, c.star);
  w.SetCaption(CaptionField::kDeity, p, c.deity);
  w.SetCaption(CaptionField::kEarthStem, p, c.earthStem);
  w.SetCaption(CaptionField::kHeavenStem, p, c.heavenStem);
  w.SetCaption(CaptionField::kEarthBranch, p, "");
  w.SetCaption(CaptionField::kHeavenBranch, p, "");
}

// Every outer palace with the plain captions.
inline ChartWindowModel PlainChart(const Captions& plain = {}) {
  ChartWindowModel w;
  for (int p : kOuterPalaces) SetPalace(w, p, plain);
  return w;
}

struct StepResult {
  std::string text;
  float score;
  std::string pairRating;
};

// Runs one step of a direction verdict on palace p from an empty block.
inline StepResult RunStep(void (*step)(DirectionRun&), const ChartWindowModel& w, int p, VerdictState& v,
                          const std::string& unit = "时") {
  DirectionRun r{w, v, unit, p, ReadPalace(w, p), {}};
  v.VerdictText.clear();
  v.Score = 0;
  step(r);
  return {v.VerdictText, v.Score, r.pairRating};
}

// The pattern lines a text holds, without their heads.
inline std::vector<std::string> PatternLines(const std::string& text) {
  std::vector<std::string> out;
  const std::string head = "\r\n    吉凶格局：";
  for (std::size_t at = text.find(head); at != std::string::npos;) {
    const std::size_t from = at + head.size();
    const std::size_t next = text.find("\r\n", from);
    out.push_back(text.substr(from, next == std::string::npos ? std::string::npos : next - from));
    at = text.find(head, from);
  }
  return out;
}

}  // namespace hx::testing
