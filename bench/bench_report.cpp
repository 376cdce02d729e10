// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// Writes the benchmark report: reads the JSON output of the benchmark programs, sets each
// figure against its floor from the same run, and writes Markdown.
//
//   bench_report --out=FILE [--build=TYPE] [--check] RESULT.json...
//
// The text from a "## Notes" line to the end of an existing FILE is kept. With --check the
// exit status is 1 when a benchmark failed or a group of figures is missing altogether.

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
#include <vector>

namespace {

// One repetition of one benchmark: its time per iteration in milliseconds and its counters.
struct Sample {
    // The benchmark's real_time after to_ms. Under manual_time, Google Benchmark puts the time the
    // benchmark set by hand into that field.
    double ms = 0;
    double cpu_ms = 0; // of the benchmark's thread; 0 where the time was measured by hand
    // Keyed by the counter's name in the JSON. read_results puts each numeric field in here that
    // is not in its list of the library's own fields.
    QMap<QString, double> counters;
};

// Summary of a set of values in whatever unit they came in. With one value, median, min and max
// are equal; with none, everything stays 0, count included.
struct Stats {
    double median = 0;
    double min = 0;
    double max = 0;
    int count = 0;
};

// What read_results gathers from the input files taken together. Report keeps a reference to it,
// so it has to outlive the Report built on it.
struct Results {
    // Keyed by base_name. Repetitions of one benchmark, whether from one file or several, land in
    // the same vector, and QMap hands the names out in string order.
    QMap<QString, std::vector<Sample>> runs;
    // Unreadable files and failed benchmarks alike, as "path: reason" or "name: reason". With
    // --check, a single entry here is enough for exit status 1.
    QStringList errors;
    // Machine data from the first input that has a non-empty context; main takes the core count
    // and load average from it.
    QJsonObject context;
};

// Takes the values by copy because it sorts them. An empty vector returns early, since front() and
// the median's index need at least one element.
Stats stats_of(std::vector<double> values)
{
    Stats stats;
    if (values.empty())
        return stats;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    // An odd count takes the middle value, an even one the mean of the two middle ones: 1, 3, 8
    // gives 3, and 1, 3, 4, 8 gives (3 + 4) / 2 = 3.5.
    stats.median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    stats.min = values.front();
    stats.max = values.back();
    stats.count = int(n);
    return stats;
}

// The name a benchmark was registered with, without the options Google Benchmark appends
// (iterations:1, manual_time, ...).
QString base_name(const QString &name)
{
    QStringList parts;
    for (const QString &part : name.split('/')) {
        // Options are recognised by their colon or by these two exact words, so
        // "load/2000/launcher/iterations:1/manual_time" becomes "load/2000/launcher". A registered
        // name must therefore not hold a colon in a part it wants to keep, and the section
        // functions look results up by the shortened form.
        if (!part.contains(':') && part != "manual_time" && part != "real_time")
            parts.append(part);
    }
    return parts.join('/');
}

// Converts a time in one of Google Benchmark's units: 2500 "us" becomes 2.5. Any other unit, "ms"
// included, passes through unchanged.
double to_ms(double value, const QString &unit)
{
    if (unit == "ns")
        return value * 1e-6;
    if (unit == "us")
        return value * 1e-3;
    if (unit == "s")
        return value * 1e3;
    return value;
}

// Adds one result file to results. It returns false when the file cannot be opened or parsed; a
// benchmark that failed inside a readable file is recorded in errors but still gives true, so
// errors, not the return value, tells whether everything went well.
bool read_results(const QString &path, Results *results)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        results->errors.append(path + ": " + file.errorString());
        return false;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    // fromJson returns a null document on a parse error and puts the reason in error.
    if (document.isNull()) {
        results->errors.append(path + ": " + error.errorString());
        return false;
    }
    const QJsonObject root = document.object();
    // The first file with a context wins, so with several inputs the load average in the report is
    // the one noted there.
    if (results->context.isEmpty())
        results->context = root["context"].toObject();
    for (const QJsonValue &value : root["benchmarks"].toArray()) {
        const QJsonObject run = value.toObject();
        // run_name is the name without an aggregate's suffix; name is the fallback where the field
        // is missing.
        const QString name = base_name(run["run_name"].toString(run["name"].toString()));
        // Tested before anything is measured, so that a failed run leaves a line in errors and no
        // sample. Its times would otherwise pull the median.
        if (run["error_occurred"].toBool()) {
            results->errors.append(name + ": " + run["error_message"].toString());
            continue;
        }
        // Aggregates are the library's own mean, median or deviation over the repetitions. Kept,
        // they would count as further repetitions in stats_of.
        if (run["run_type"].toString() == "aggregate")
            continue;
        Sample sample;
        sample.ms = to_ms(run["real_time"].toDouble(), run["time_unit"].toString());
        // Looks at the raw run_name, because base_name has already removed manual_time from name.
        // Leaving cpu_ms at 0 is what lets Report::cpu treat the CPU time as unknown.
        if (!run["run_name"].toString().contains("manual_time"))
            sample.cpu_ms = to_ms(run["cpu_time"].toDouble(), run["time_unit"].toString());
        // Fields of Google Benchmark's own. User counters sit beside them in the same JSON object
        // with no mark of their own, so they are found by leaving these out.
        static const QStringList known = {"name",
                                          "run_name",
                                          "run_type",
                                          "repetitions",
                                          "repetition_index",
                                          "threads",
                                          "iterations",
                                          "real_time",
                                          "cpu_time",
                                          "time_unit",
                                          "family_index",
                                          "per_family_instance_index",
                                          "items_per_second",
                                          "bytes_per_second",
                                          "error_occurred",
                                          "error_message",
                                          "label",
                                          "aggregate_name",
                                          "aggregate_unit"};
        // isDouble is true for any JSON number, so whole-number counters are taken too; strings
        // and booleans are passed over.
        for (auto it = run.begin(); it != run.end(); ++it) {
            if (!known.contains(it.key()) && it.value().isDouble())
                sample.counters[it.key()] = it.value().toDouble();
        }
        // operator[] makes an empty vector at a name's first sample, so a name exists in runs only
        // when it has at least one.
        results->runs[name].push_back(sample);
    }
    return true;
}

// Picks the unit by size: 0.25 gives "250.0 µs", 9.5 gives "9.50 ms", 42 gives "42.0 ms" and 1500
// gives "1.500 s". Negative values fall under the first test and come out in µs, so -2 gives
// "-2000.0 µs".
QString format_ms(double ms)
{
    if (ms < 1)
        return QString::number(ms * 1e3, 'f', 1) + " µs";
    if (ms < 1000)
        return QString::number(ms, 'f', ms < 10 ? 2 : 1) + " ms";
    return QString::number(ms / 1e3, 'f', 3) + " s";
}

QString format_mb(double mb)
{
    return QString::number(mb, 'f', 1) + " MB";
}

using Format = std::function<QString(double)>;

QString range(const Stats &stats, const Format &format)
{
    return format(stats.min) + " – " + format(stats.max);
}

// Looks figures up in the results and builds the Markdown from them. Calls that add text or rows
// append to one string, so their order is the order in the report; a header has to come before the
// rows of its table, and a figure outside its target is also noted for the list of misses.
class Report {
  public:
    explicit Report(const Results &results) : results_(results) {}

    std::optional<Stats> time(const QString &name) const
    {
        return metric(name, [](const Sample &sample) { return sample.ms; });
    }
    // CPU time per iteration, or nothing when each sample has 0, as under manual_time. ratio_row
    // then prints a dash instead of a ratio.
    std::optional<Stats> cpu(const QString &name) const
    {
        const auto stats = metric(name, [](const Sample &sample) { return sample.cpu_ms; });
        return stats && stats->max > 0 ? stats : std::nullopt;
    }
    // Empty only when the benchmark has no samples. A sample without this counter contributes 0,
    // the default of QMap::value, so the counter's name must match the one the benchmark writes.
    std::optional<Stats> counter(const QString &name, const QString &counter) const
    {
        return metric(name, [&](const Sample &sample) { return sample.counters.value(counter); });
    }
    // Common base of time, cpu and counter: applies value to each repetition and summarises the
    // outcome. An unknown name gives nullopt, which the row methods print as "not measured".
    std::optional<Stats> metric(const QString &name,
                                const std::function<double(const Sample &)> &value) const
    {
        const auto it = results_.runs.find(name);
        if (it == results_.runs.end() || it->empty())
            return std::nullopt;
        std::vector<double> values;
        for (const Sample &sample : *it)
            values.push_back(value(sample));
        return stats_of(values);
    }
    // The counters' values of every repetition taken together.
    std::optional<Stats> pooled(const QString &name, const QStringList &counters) const
    {
        const auto it = results_.runs.find(name);
        if (it == results_.runs.end() || it->empty())
            return std::nullopt;
        // Counters and repetitions are flattened into one set: three counters over five
        // repetitions give 15 values, and the median is that of the 15, not a median of medians.
        std::vector<double> values;
        for (const Sample &sample : *it) {
            for (const QString &counter : counters)
                values.push_back(sample.counters.value(counter));
        }
        return stats_of(values);
    }
    // Sizes n for which name_pattern with %1 replaced by n has results, in increasing order.
    std::vector<int> sizes(const QString &pattern) const
    {
        std::vector<int> sizes;
        // The fixed text around %1 is escaped so that it matches literally, then joined by a digit
        // group: "load/%1/launcher" accepts "load/2000/launcher" and captures 2000. The anchors
        // keep out longer names such as "load/2000/launcher_x".
        QStringList parts = pattern.split("%1");
        for (QString &part : parts)
            part = QRegularExpression::escape(part);
        const QRegularExpression re('^' + parts.join("(\\d+)") + '$');
        for (const QString &name : results_.runs.keys()) {
            const auto match = re.match(name);
            if (match.hasMatch())
                sizes.push_back(match.captured(1).toInt());
        }
        // The map's keys come in string order, where "load/10000/…" stands before "load/2000/…".
        // Callers take front() and back() as smallest and largest, so the sort has to be numeric.
        std::sort(sizes.begin(), sizes.end());
        return sizes;
    }
    // The pattern is a regular expression that may match anywhere in a name, so callers anchor it
    // themselves. Names come in the map's string order.
    QStringList names_matching(const QString &pattern) const
    {
        return results_.runs.keys().filter(QRegularExpression(pattern));
    }

    // A figure against its floor: medians, ranges, ratio of medians, and whether the ratio
    // is within target; beside it the ratio of the CPU times where they are known.
    void ratio_row(const QString &figure, const std::optional<Stats> &value,
                   const std::optional<Stats> &floor, double target, const Format &format,
                   const std::optional<Stats> &cpu = std::nullopt,
                   const std::optional<Stats> &floor_cpu = std::nullopt)
    {
        // A figure without results still gets its row, with the target shown, but is not counted
        // as a miss. Completeness is judged by main under --check.
        if (!value || !floor) {
            rows_ += QString("| %1 | not measured | | | | | | ≤ %2 | |\n")
                         .arg(figure, QString::number(target, 'f', 2));
            return;
        }
        // Median over median: 12 ms against a floor of 10 ms is 1.20, which misses a target of
        // 1.15.
        const double ratio = value->median / floor->median;
        // Compared before rounding, so a ratio of 1.153 against 1.15 is printed as "1.15" and
        // still marked "no".
        const bool met = ratio <= target;
        // For information only: the CPU ratio never decides whether the target is met. The test
        // for a median above 0 avoids dividing by zero when the floor has no CPU time.
        const QString cpu_ratio = cpu && floor_cpu && floor_cpu->median > 0
                                      ? QString::number(cpu->median / floor_cpu->median, 'f', 2)
                                      : QString("–");
        rows_ +=
            QString("| %1 | %2 | %3 | %4 | %5 | %6 | %7 | ≤ %8 | %9 |\n")
                .arg(figure, format(value->median), range(*value, format), format(floor->median),
                     range(*floor, format), QString::number(ratio, 'f', 2), cpu_ratio,
                     QString::number(target, 'f', 2), met ? "yes" : "**no**");
        // Carries the CPU ratio along, since it helps to tell a slower program from a busy
        // machine.
        if (!met)
            misses_.append(QString("%1: %2 × its floor (target ≤ %3; CPU time %4 ×)")
                               .arg(figure, QString::number(ratio, 'f', 2),
                                    QString::number(target, 'f', 2), cpu_ratio));
    }
    // The same, with the CPU times of the benchmarks name and floor.
    void ratio_row(const QString &figure, const QString &name, const QString &floor, double target)
    {
        ratio_row(figure, time(name), time(floor), target, format_ms, cpu(name), cpu(floor));
    }
    // A figure with an absolute target: its median must stay below limit.
    void limit_row(const QString &figure, const std::optional<Stats> &value, double limit,
                   const Format &format)
    {
        // As in ratio_row, a figure without results gives a row but no miss.
        if (!value) {
            rows_ += QString("| %1 | not measured | | < %2 | |\n").arg(figure, format(limit));
            return;
        }
        // Strictly below, unlike the ratio targets: a median of exactly 50 ms misses a limit of
        // 50. A single slow repetition shows in the range but does not decide.
        const bool met = value->median < limit;
        rows_ += QString("| %1 | %2 | %3 | < %4 | %5 |\n")
                     .arg(figure, format(value->median), range(*value, format), format(limit),
                          met ? "yes" : "**no**");
        if (!met)
            misses_.append(QString("%1: median %2 (target < %3)")
                               .arg(figure, format(value->median), format(limit)));
    }
    // A figure whose every value must be at least lowest: its smallest value is the one that
    // counts.
    void lowest_row(const QString &figure, const std::optional<Stats> &value, double lowest,
                    const Format &format)
    {
        if (!value) {
            rows_ += QString("| %1 | not measured | | ≥ %2 | |\n").arg(figure, format(lowest));
            return;
        }
        // Judged by the minimum although the row shows the median: for -0.2, 3 and 5 the median
        // column reads 3 and the verdict is "no". That is why the miss below quotes the smallest
        // value.
        const bool met = value->min >= lowest;
        rows_ += QString("| %1 | %2 | %3 | ≥ %4 | %5 |\n")
                     .arg(figure, format(value->median), range(*value, format), format(lowest),
                          met ? "yes" : "**no**");
        if (!met)
            misses_.append(QString("%1: smallest %2 (target ≥ %3)")
                               .arg(figure, format(value->min), format(lowest)));
    }
    void text(const QString &text) { rows_ += text; }
    // For verdicts reached outside the row methods, such as the growth per entry in
    // profile_sections.
    void miss(const QString &text) { misses_.append(text); }
    // Nine columns, which have to agree in number and order with both forms of row that ratio_row
    // writes.
    void ratio_header()
    {
        rows_ +=
            "| Figure | Median | Min – max | Floor median | Floor min – max | Ratio | CPU ratio "
            "| Target | Met |\n|---|---|---|---|---|---|---|---|---|\n";
    }
    // Five columns, shared by limit_row and lowest_row; a column added here has to be added in
    // both.
    void limit_header()
    {
        rows_ += "| Figure | Median | Min – max | Target | Met |\n|---|---|---|---|---|\n";
    }
    QString body() const { return rows_; }
    QStringList misses() const { return misses_; }

  private:
    // A reference, not a copy: the Results passed to the constructor must live as long as the
    // report.
    const Results &results_;
    QString rows_;
    QStringList misses_;
};

// The first "model name" line of /proc/cpuinfo, cut after its colon. Where the file or such a line
// does not exist, the name of the architecture stands in.
QString cpu_model()
{
    QFile file("/proc/cpuinfo");
    if (file.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : file.readAll().split('\n')) {
            if (line.startsWith("model name"))
                return QString::fromUtf8(line.mid(line.indexOf(':') + 1).trimmed());
        }
    }
    return QSysInfo::currentCpuArchitecture();
}

// Returns the hand-written end of an earlier report, its heading included, or an empty string when
// there is no file or no such heading. It has to run before the output is opened for writing,
// which empties the file.
QString kept_notes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QString text = QString::fromUtf8(file.readAll());
    // Multiline mode lets ^ and $ match at line ends, so the heading must fill its line exactly;
    // "### Notes" or "## Notes on X" does not count. The first match wins, and later headings of
    // that name belong to the kept text.
    const int at =
        text.indexOf(QRegularExpression("^## Notes$", QRegularExpression::MultilineOption));
    return at < 0 ? QString() : text.mid(at);
}

// Compares launcher and floor by time and peak memory, then the German start with the English one.
void startup_section(Report &report)
{
    const Format mb = format_mb;
    report.text("## Start-up to first paint\n\n"
                "The whole process, from `posix_spawn` until its window has painted for the "
                "first time (the moment it writes when `DOVRANT_QUIT_AFTER_FIRST_PAINT` is set, "
                "before it quits), with one profile of ten programs in its working directory; "
                "memory is the peak resident set (`ru_maxrss`), CPU time the user and system "
                "time of the process to its end (less disturbed by a busy machine than the wall "
                "time). The way out is not start-up and is not timed: closing the launcher's "
                "watch on its profiles folder waits for the kernel (0 to 15 ms, the end of a "
                "read-copy-update grace period), which the floor, watching nothing, never "
                "does. The floor is "
                "`bench/floor_window.cpp`: the same controls in a bare Qt program. Both run "
                "in English (`LANG=en_US.UTF-8`), so that both load the same system locale. "
                "Under X11 "
                "the launcher sets `QT_XCB_GL_INTEGRATION=none` for its own windows unless the "
                "user has set it, and removes it again before the event loop runs; "
                "*like for like* measures the floor with that setting too, and *GLX loaded* "
                "measures the launcher for a user who has chosen `xcb_glx`.\n\n");
    report.ratio_header();
    // One comparison: two benchmark names and the largest allowed ratio of their times. Names
    // recur between cases, because the same launcher runs are set against different floors and the
    // same floor against different launchers.
    struct Case {
        QString figure, launcher, floor;
        double time_target;
    };
    // Like for like, the launcher may cost only what its own few controls and profile do.
    const std::vector<Case> cases = {
        {"offscreen", "startup/offscreen/launcher", "startup/offscreen/floor", 1.15},
        {"Xvfb, as shipped", "startup/xcb/launcher", "startup/xcb/floor", 1.15},
        {"Xvfb, like for like (floor without GL too)", "startup/xcb/launcher",
         "startup/xcb/floor_gl_none", 1.05},
        {"Xvfb, GLX loaded (`QT_XCB_GL_INTEGRATION=xcb_glx`)", "startup/xcb/launcher_gl_glx",
         "startup/xcb/floor", 1.15},
    };
    for (const Case &c : cases) {
        // CPU time comes from the counter cpu_ms, which covers the started process, and not from
        // Report::cpu, which would give the time of the benchmark's own thread.
        report.ratio_row("time, " + c.figure, report.time(c.launcher), report.time(c.floor),
                         c.time_target, format_ms, report.counter(c.launcher, "cpu_ms"),
                         report.counter(c.floor, "cpu_ms"));
        // The memory target is the same 1.10 for each case. No CPU figures are passed, so that
        // column shows a dash.
        report.ratio_row("peak memory, " + c.figure, report.counter(c.launcher, "peak_rss_MB"),
                         report.counter(c.floor, "peak_rss_MB"), 1.10, mb);
    }
    report.text("\n");

    // A language costs its translation and Qt's, loaded before the window is made.
    report.text("In German (`LANG=de_DE.UTF-8`: the program's translation and Qt's own "
                "loaded) against the same launcher in English (`LANG=en_US.UTF-8`, the system's "
                "locale loaded alike):\n\n");
    report.ratio_header();
    for (const QString platform : {"offscreen", "xcb"}) {
        const QString figure = platform == QLatin1String("xcb") ? "Xvfb" : "offscreen";
        const QString english = "startup/" + platform + "/launcher";
        const QString german = english + "_de";
        // The English launcher takes the floor's place here, so the "Floor" columns of this table
        // hold its figures and the ratio is the cost of the language alone.
        report.ratio_row("time, " + figure + ", German", report.time(german), report.time(english),
                         1.05, format_ms, report.counter(german, "cpu_ms"),
                         report.counter(english, "cpu_ms"));
        report.ratio_row("peak memory, " + figure + ", German",
                         report.counter(german, "peak_rss_MB"),
                         report.counter(english, "peak_rss_MB"), 1.05, mb);
    }
    report.text("\n");
}

void profile_sections(Report &report)
{
    report.text("## Loading profiles\n\n"
                "`load_profile` of existing profile files (2,000 real files named over and "
                "over) into the shown window's list, until the list has painted, against a floor "
                "loop that reads the file, decodes it with one `QString::fromUtf8`, splits it at "
                "LF, CR LF and CR, trims each line of the 29 white-space code points, `stat`s "
                "each path through `QFile::encodeName` and adds the regular files in one "
                "`addItems` call to a shown `QListWidget` of the same size with uniform item "
                "sizes, after clearing it as `load_profile` clears its own, until it has "
                "painted.\n\n");
    report.ratio_header();
    constexpr double kLoadTarget = 1.1;
    // The sizes are taken from the results, so a new size in the benchmarks appears here by
    // itself. They follow the launcher's runs; a size measured for the floor alone gets no row.
    const std::vector<int> loads = report.sizes("load/%1/launcher");
    for (const int n : loads)
        report.ratio_row(QString("load, %L1 entries").arg(n), QString("load/%1/launcher").arg(n),
                         QString("load/%1/floor").arg(n), kLoadTarget);
    // Growth needs two different sizes; with one, the table is left out.
    if (loads.size() >= 2) {
        // Time per entry at the largest size over that at the smallest: 1 is linear growth.
        auto per_entry = [&](const QString &which, int n) {
            // 40 ms for 2,000 entries is 0.02 ms per entry. A missing benchmark gives 0, which can
            // happen for the floor since the sizes come from the launcher's results.
            const auto stats = report.time(QString("load/%1/%2").arg(n).arg(which));
            return stats ? stats->median / n : 0.0;
        };
        const int small = loads.front();
        const int large = loads.back();
        // Each arg call replaces every occurrence of its lowest placeholder, so small and large
        // fill both the sentence and the column headings. %L writes the number in the default
        // locale's form.
        report.text(QString("\nTime per entry, %L1 to %L2 entries (1.00 is linear; target ≤ "
                            "%3):\n\n| | %L1 | %L2 | Growth | Met |\n|---|---|---|---|---|\n")
                        .arg(small)
                        .arg(large)
                        .arg(kLoadTarget, 0, 'f', 2));
        for (const QString which : {"launcher", "floor"}) {
            const double a = per_entry(which, small);
            const double b = per_entry(which, large);
            // With 0.020 ms per entry at the small size and 0.021 at the large one, growth is
            // 1.05. The test on a keeps a missing floor from causing a division by zero.
            const double growth = a > 0 ? b / a : 0;
            const bool met = growth <= kLoadTarget;
            // The floor's growth is printed for comparison with its Met cell left empty. It shows
            // how much of the launcher's growth comes from the work both share.
            const bool judged = which == QLatin1String("launcher");
            report.text(QString("| %1 | %2 | %3 | %4 | %5 |\n")
                            .arg(which, format_ms(a), format_ms(b), QString::number(growth, 'f', 2),
                                 !judged ? ""
                                 : met   ? "yes"
                                         : "**no**"));
            if (judged && !met)
                report.miss(QString("time per entry of loading, %L1 to %L2 entries: grows %3 "
                                    "times (target ≤ %4)")
                                .arg(small)
                                .arg(large)
                                .arg(growth, 0, 'f', 2)
                                .arg(kLoadTarget, 0, 'f', 2));
        }
    }
    report.text("\n## Saving profiles\n\n"
                "`save_profile` of the same lists, against a floor that collects the list's "
                "texts as UTF-8 lines and writes them durably and atomically by hand: one "
                "`write` to a temporary file, `fdatasync`, `rename`.\n\n");
    report.ratio_header();
    for (const int n : report.sizes("save/%1/launcher"))
        report.ratio_row(QString("save, %L1 entries").arg(n), QString("save/%1/launcher").arg(n),
                         QString("save/%1/floor").arg(n), 1.5);

    report.text("\n## Editing\n\n"
                "Adding files: `add_exes` from the moment Qt's file dialog is gone until it "
                "returns (the linear duplicate scan, appending, and the save), and from the press "
                "of Open in the dialog (Qt's dialog closing included). A move: "
                "`move_up` or `move_down` in the middle of the list, its save included.\n\n");
    report.limit_header();
    // Used twice: its text picks the names, and matching again yields the numbers.
    // "edit/add_10_to_500" becomes "add 10 files to a list of 500".
    const QRegularExpression add("^edit/add_(\\d+)_to_(\\d+)$");
    for (const QString &name : report.names_matching(add.pattern())) {
        const auto match = add.match(name);
        const QString what = QString("add %L1 files to a list of %L2")
                                 .arg(match.captured(1).toInt())
                                 .arg(match.captured(2).toInt());
        report.limit_row(what + ", after the dialog has closed", report.time(name), 50, format_ms);
        // The same benchmark yields both rows: its measured time starts once the dialog is gone,
        // and this counter starts earlier, at the press of Open. Both must stay under 50 ms.
        report.limit_row(what + ", from the press of Open", report.counter(name, "from_open_ms"),
                         50, format_ms);
    }
    const QRegularExpression move("^edit/move_(up|down)_(\\d+)$");
    for (const QString &name : report.names_matching(move.pattern())) {
        const auto match = move.match(name);
        report.limit_row(QString("move %1 in a list of %L2")
                             .arg(match.captured(1))
                             .arg(match.captured(2).toInt()),
                         report.time(name), 50, format_ms);
    }
    report.text("\n");
}

// Covers the cost of one start, the accuracy of the pauses between starts and, where it was
// measured, the wait for a window.
void launch_sections(Report &report)
{
    report.text("## Starting programs\n\n"
                "The cost of one start in the launcher, from the call until it returns, against "
                "`posix_spawn` of the same program (one that exits at once) in the same run. "
                "`start_detached` is the launcher's start; *whole command* is "
                "`run_exes_with_delay` on a profile of one entry.\n\n");
    report.ratio_header();
    // Here the floor is a bare system call rather than a program doing like work, hence a target
    // of 3 and not one close to 1.
    report.ratio_row("start, `start_detached`", "start/start_detached", "start/posix_spawn", 3);
    report.ratio_row("start, whole command", "start/run_one_entry", "start/posix_spawn", 3);

    report.text("\nThe pause: `run_exes_with_delay` on three entries, each a program that notes "
                "the moment it began; the error is how far start i falls from i·d after the "
                "click, over every start of every run. Its floor is the same run written by hand "
                "in the same process: `clock_nanosleep` to i·d after the click, then a bare "
                "`posix_spawn`; what it shows is the system's share of the error (a busy "
                "machine's scheduler shows in it).\n\n");
    report.limit_header();
    // Digits directly after "pause/" keep out "pause/floor" and the "pause/own/…" runs, which have
    // other counters or a table of their own.
    for (const QString &name : report.names_matching("^pause/\\d+s$")) {
        // Skips the six characters of "pause/", so "pause/2s" leaves "2s". The number has to
        // follow the prefix if the benchmarks are renamed.
        const QString d = name.mid(6);
        QStringList counters;
        for (int i = 0; i < 3; ++i)
            counters.append(QString("error_%1_ms").arg(i));
        // First the three starts pooled, then each by itself, since one start that is always late
        // could hide in the pooled median.
        report.limit_row(QString("pause error, d = %1, every start").arg(d),
                         report.pooled(name, counters), 5, format_ms);
        for (int i = 0; i < counters.size(); ++i)
            report.limit_row(QString("pause error, d = %1, start %2 (at %2·d)").arg(d).arg(i),
                             report.counter(name, counters[i]), 5, format_ms);
        // The hand-written run is held to the same 5 ms. If it misses too, the lateness lies with
        // the system rather than with the launcher.
        report.limit_row("floor: the same run by hand, every start",
                         report.pooled("pause/floor", counters), 5, format_ms);
    }
    report.text("\n");

    report.text("Pauses of their own: the launch engine on four entries whose own pauses are d, "
                "0 and 2·d (the profile's delay, 5 s, taken by none), so that the starts are "
                "planned at 0, d, d and 3·d after the call; the error is how far each falls "
                "from its plan.\n\n");
    report.limit_header();
    for (const QString &name : report.names_matching("^pause/own/\\d+s$")) {
        // "pause/own/" is ten characters long, so "pause/own/1s" leaves "1s".
        const QString d = name.mid(10);
        QStringList counters;
        // Four entries here, so the counters run from error_0_ms to error_3_ms.
        for (int i = 0; i < 4; ++i)
            counters.append(QString("error_%1_ms").arg(i));
        report.limit_row(QString("pause error, pauses of their own, d = %1, every start").arg(d),
                         report.pooled(name, counters), 5, format_ms);
        for (int i = 0; i < counters.size(); ++i)
            report.limit_row(
                QString("pause error, pauses of their own, d = %1, start %2").arg(d).arg(i),
                report.counter(name, counters[i]), 5, format_ms);
    }
    report.text("\n");

    // This measurement is optional: without it the whole part is left out, heading text and all,
    // and the groups demanded by --check do not name it. Anything added after this point would be
    // skipped with it.
    if (report.names_matching("^window/reaction$").isEmpty())
        return;
    report.text("The wait for a window, under Xvfb (no window manager): an entry waited for, "
                "with no pause after it, that maps its X11 window 300 ms after its start (the "
                "tests' `window_child`, which notes the moment once the server has answered a "
                "request sent after the map), then a program that notes when it began; the "
                "reaction is the time between the two, the next program's own start-up "
                "included.\n\n");
    report.limit_header();
    report.limit_row("wait for a window, from its map to the next start",
                     report.counter("window/reaction", "reaction_ms"), 50, format_ms);
    report.text("\n");
}

// The same runs of the launcher are set against two references, a bash loop and a small Qt
// program, and the pauses of --run are checked in both directions, late and early.
void command_line_section(Report &report)
{
    report.text(
        "## Starting a profile from the command line\n\n"
        "`simple-dovrant --run P --delay 0` on a profile of ten programs that exit at once, the "
        "whole process from `posix_spawn` until it has exited; memory is its peak resident set, "
        "CPU time its own and that of the programs it collected (the bash loop and the floor "
        "leave theirs to init). Against what a user writes instead, a bash loop "
        "`for p in …; do setsid -f \"$p\"; done` over the same ten, and against the floor "
        "`bench/spawn_floor.cpp`: a Qt Core program that makes a `QCoreApplication`, reads the "
        "profile and `posix_spawn`s each program with `POSIX_SPAWN_SETSID`.\n\n");
    report.ratio_header();
    const QString run = "cli/run";
    // A target of 1.0 means the launcher may not be slower than the loop it replaces; against the
    // floor it is allowed a tenth more.
    report.ratio_row("time, against the bash loop", report.time(run), report.time("cli/bash_loop"),
                     1.0, format_ms, report.counter(run, "cpu_ms"),
                     report.counter("cli/bash_loop", "cpu_ms"));
    report.ratio_row("time, against the floor", report.time(run), report.time("cli/floor"), 1.1,
                     format_ms, report.counter(run, "cpu_ms"),
                     report.counter("cli/floor", "cpu_ms"));
    report.ratio_row("peak memory, against the floor", report.counter(run, "peak_rss_MB"),
                     report.counter("cli/floor", "peak_rss_MB"), 1.1, format_mb);

    report.text("\nThe pause of `--run`: three starts, each a program that notes the moment it "
                "began; the error of start i is how far it falls from i·d after the first "
                "start, over every run. Never early: start i, less i·d, against the moment the "
                "launcher was spawned, which is before its sequence began; it may not be "
                "negative (its median holds the launcher's own start-up).\n\n");
    report.limit_header();
    for (const QString &name : report.names_matching("^cli/pause/\\d+s$")) {
        const QString d = name.mid(10);
        // Start 0 is the moment the error is measured from, so it has no error of its own and is
        // left out.
        report.limit_row(QString("pause error, `--run`, d = %1, starts 1 and 2").arg(d),
                         report.pooled(name, {"error_1_ms", "error_2_ms"}), 5, format_ms);
        // One early start in any repetition is enough to miss, whatever the median says. Start 0
        // belongs here, because the reference is the spawn of the launcher and not the first
        // start.
        report.lowest_row(
            QString("never early, `--run`, d = %1, every start").arg(d),
            report.pooled(name, {"after_spawn_0_ms", "after_spawn_1_ms", "after_spawn_2_ms"}), 0,
            format_ms);
    }
    report.text("\n");
}

} // namespace

// Reads the inputs, builds the report in memory and writes it in one go. Exit status 2 means wrong
// usage, 1 an output that could not be written or, with --check, incomplete results; a missed
// target alone leaves it at 0.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QString out;
    QString build = "unknown";
    bool check = false;
    QStringList inputs;
    // An argument that is none of the three options counts as an input file, so a mistyped option
    // turns up later as a file that cannot be read.
    for (const QString &arg : app.arguments().mid(1)) {
        if (arg.startsWith("--out="))
            out = arg.mid(6);
        else if (arg.startsWith("--build="))
            build = arg.mid(8);
        else if (arg == "--check")
            check = true;
        else
            inputs.append(arg);
    }
    if (out.isEmpty() || inputs.isEmpty()) {
        std::fprintf(stderr, "usage: bench_report --out=FILE [--build=TYPE] [--check] "
                             "RESULT.json...\n");
        return 2;
    }
    Results results;
    // The return value is not needed: a failure is already in results.errors, and the remaining
    // files are still read so that the report shows what there is.
    for (const QString &input : inputs)
        read_results(input, &results);

    Report report(results);
    // The calls append to the same report, so their order is the order of its sections.
    startup_section(report);
    profile_sections(report);
    launch_sections(report);
    command_line_section(report);

    const QJsonObject context = results.context;
    QString load;
    // Joins the averages with commas, as in "0.52, 0.48, 0.40". Without the field load stays empty
    // and the report prints "?".
    for (const QJsonValue &value : context["load_avg"].toArray())
        load += (load.isEmpty() ? "" : ", ") + QString::number(value.toDouble(), 'f', 2);

    QString text;
    QTextStream stream(&text);
    stream << "# Benchmarks\n\n"
           << "Written by `scripts/bench.sh`; everything above *Notes* is replaced on each run. "
              "Every figure is set against its floor measured in the same run, the "
              "repetitions of all of them interleaved in random order, so that a busy machine "
              "slows figure and floor alike; the ratio is median over median.\n\n"
           << "- Date: " << QDateTime::currentDateTime().toString(Qt::ISODate) << "\n"
           << "- CPU: " << cpu_model() << ", " << context["num_cpus"].toInt() << " cores\n"
           << "- System: " << QSysInfo::prettyProductName() << ", kernel "
           << QSysInfo::kernelVersion() << "\n"
           << "- Qt " << qVersion() << ", build type " << build << "\n"
           << "- Load average when the benchmarks began: " << (load.isEmpty() ? "?" : load)
           << "\n\n"
           << report.body();
    stream << "## Misses\n\n";
    // Says "measured" because rows without results are not counted as misses.
    if (report.misses().isEmpty())
        stream << "Every measured figure is within its target.\n\n";
    for (const QString &miss : report.misses())
        stream << "- " << miss << "\n";
    if (!report.misses().isEmpty())
        stream << "\n";
    if (!results.errors.isEmpty()) {
        stream << "## Failed benchmarks\n\n";
        for (const QString &error : results.errors)
            stream << "- " << error << "\n";
        stream << "\n";
    }
    // Has to come before the output file is opened below: Truncate would empty it and the notes
    // would be lost.
    const QString notes = kept_notes(out);
    // A first report gets a bare heading, so that text written under it is found and kept by the
    // next run.
    stream << (notes.isEmpty() ? "## Notes\n" : notes);
    // QTextStream buffers what it is given; without the flush, text could lack its end when it is
    // written below.
    stream.flush();

    QFile file(out);
    // write returns the number of bytes taken or -1, so the comparison catches a short write as
    // well as a failed one. The size is that of the UTF-8 form, which exceeds the count of
    // characters once there are signs such as "µ" or "≤".
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(text.toUtf8()) != text.toUtf8().size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(out));
        return 1;
    }
    // Misses go to standard output as a result, failures to standard error.
    for (const QString &miss : report.misses())
        std::printf("miss: %s\n", qPrintable(miss));
    for (const QString &error : results.errors)
        std::fprintf(stderr, "failed: %s\n", qPrintable(error));

    if (check) {
        // One pattern per group that must have at least one result. "^pause/\d" and "^pause/own/"
        // are apart so that neither can stand in for the other. The Xvfb start-up runs are not
        // listed, so their absence does not fail the check.
        const QStringList groups = {"^startup/offscreen/", "^load/",      "^save/",
                                    "^edit/add_",          "^edit/move_", "^start/",
                                    "^pause/\\d",          "^pause/own/", "^cli/run$",
                                    "^cli/bash_loop$",     "^cli/floor$", "^cli/pause/"};
        // Starts from the errors, so one unreadable file or failed benchmark fails the check even
        // when each group has results. Missed targets play no part.
        bool complete = results.errors.isEmpty();
        for (const QString &group : groups) {
            // The loop goes on after a missing group, so that one run names them all.
            if (report.names_matching(group).isEmpty()) {
                std::fprintf(stderr, "missing: no results for %s\n", qPrintable(group));
                complete = false;
            }
        }
        return complete ? 0 : 1;
    }
    return 0;
}
