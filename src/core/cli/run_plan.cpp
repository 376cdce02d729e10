// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// The plan of --run: the entries of a profile with their options, the delay, and the reports,
// found in one walk over the kept lines in file order.

#include "core/cli/run_plan.h"

#include "core/profiles/entry_options.h"
#include "core/profiles/kept_options.h"
#include "core/profiles/profile_format.h"

#include <utility>

namespace {

class Planner {
  public:
    Planner(const ProfileFile &profile, RunPlan *plan) : profile_(profile), plan_(plan) {}

    // Walks the lines kept in one place (the top for entry -1): its own options line, given to
    // read_own, and the skipped lines among them, reported in their order.
    template <typename ReadOwn> void walk(const QString &kept, ReadOwn read_own)
    {
        const KeptLine own = own_options_line(kept);
        int begin = 0;
        while (begin < kept.size()) {
            int end = kept.indexOf(QLatin1Char('\n'), begin);
            if (end < 0)
                end = kept.size();
            const QStringView line = QStringView(kept).mid(begin, end - begin);
            if (begin == own.begin) {
                if (!read_own(line))
                    report(RunPlan::Report::Ignored, trim_profile_space(line.toString()));
            } else if (!is_options_line(line)) {
                // Every kept line but the options lines was skipped, in the same order.
                const SkippedLine &skipped = profile_.skipped.value(skipped_++);
                report(skipped.reason == SkippedLine::NotUtf8 ? RunPlan::Report::NotUtf8
                                                              : RunPlan::Report::NotAFile,
                       skipped.text);
            }
            begin = end + 1;
        }
    }

    // Whether line, an options line, stands for bytes that were not UTF-8 text.
    bool holds_unreadable_bytes(QStringView line) const
    {
        return !profile_.utf8 && line.contains(QChar::ReplacementCharacter);
    }

  private:
    void report(RunPlan::Report::Kind kind, const QString &text)
    {
        plan_->reports.append({kind, text});
    }

    const ProfileFile &profile_;
    RunPlan *plan_;
    int skipped_ = 0;
};

} // namespace

RunPlan plan_run(const ProfileFile &profile, const CommandLineRequest &request)
{
    RunPlan plan;
    Planner planner(profile, &plan);
    int profile_delay = -1;
    planner.walk(profile.kept_top, [&](QStringView line) {
        int seconds = -1;
        if (planner.holds_unreadable_bytes(line) ||
            read_profile_delay_line(line, &seconds) == OptionsLine::Broken)
            return false;
        profile_delay = seconds;
        return true;
    });
    plan.entries.reserve(profile.entries.size());
    for (int i = 0; i < profile.entries.size(); ++i) {
        LaunchEntry entry{profile.entries[i], EntryOptions()};
        planner.walk(profile.kept_after.value(i), [&](QStringView line) {
            return !planner.holds_unreadable_bytes(line) &&
                   read_entry_options(line, &entry.options) != OptionsLine::Broken;
        });
        plan.entries.append(std::move(entry));
    }
    plan.delay = request.delay_given  ? request.delay
                 : profile_delay >= 0 ? profile_delay
                                      : kDefaultDelay;
    return plan;
}
