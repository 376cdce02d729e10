// Profiles: the profile file format, loading and saving the launch list, the profile
// selector, and creating, renaming and deleting profiles.

#include "file_rename.h"
#include "launcher_window.h"
#include "message_box.h"
#include "profile_files.h"
#include "profile_folder_watch.h"
#include "profile_format.h"
#include "regular_file.h"

#include <QComboBox>
#include <QDirIterator>
#include <QFile>
#include <QInputDialog>
#include <QListWidget>
#include <QMessageBox>
#include <QSaveFile>
#include <QSignalBlocker>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

bool is_profile_space(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x0009 && u <= 0x000D) || (u >= 0x001C && u <= 0x0020) || u == 0x0085 ||
           u == 0x00A0 || u == 0x1680 || (u >= 0x2000 && u <= 0x200A) || u == 0x2028 ||
           u == 0x2029 || u == 0x202F || u == 0x205F || u == 0x3000;
}

QString trim_profile_space(const QString &text)
{
    int begin = 0;
    int end = text.size();
    while (begin < end && is_profile_space(text[begin]))
        ++begin;
    while (end > begin && is_profile_space(text[end - 1]))
        --end;
    if (begin == 0 && end == text.size())
        return text;
    return text.mid(begin, end - begin);
}

namespace {

// The bytes, each ending a line or at the end, decoded as UTF-8 with every U+FEFF kept:
// QString::fromUtf8 would take a leading one for a byte-order mark and drop it.
QString decode_lines(const char *data, int size)
{
    QString marks;
    while (size >= 3 && data[0] == '\xEF' && data[1] == '\xBB' && data[2] == '\xBF') {
        marks += QChar(0xFEFF);
        data += 3;
        size -= 3;
    }
    if (marks.isEmpty())
        return QString::fromUtf8(data, size);
    return marks + QString::fromUtf8(data, size);
}

bool is_line_end(char c)
{
    return c == '\n' || c == '\r';
}

bool is_line_end(QChar c)
{
    return c == '\n' || c == '\r';
}

} // namespace

ProfileEntryReader::ProfileEntryReader(const QByteArray &bytes, int block_bytes)
    : bytes_(bytes), block_bytes_(std::max(block_bytes, 1))
{
    if (bytes_.startsWith("\xEF\xBB\xBF"))
        decoded_ = 3;
}

// Decodes the next block of whole lines. A block ends just after a line end (or at the end of
// the bytes), and UTF-8 decoding never takes a CR or LF into a sequence, valid or not: so every
// line decodes as it would alone. A CR LF cut between two blocks leaves an empty line, which is
// dropped like every blank one.
bool ProfileEntryReader::decode_block()
{
    const int size = bytes_.size();
    if (decoded_ >= size)
        return false;
    const char *data = bytes_.constData();
    int end = size - decoded_ > block_bytes_ ? decoded_ + block_bytes_ : size;
    while (end < size && !is_line_end(data[end - 1]))
        ++end;
    block_ = decode_lines(data + decoded_, end - decoded_);
    decoded_ = end;
    pos_ = 0;
    return true;
}

bool ProfileEntryReader::next(QStringView *candidate)
{
    do {
        const QChar *text = block_.constData();
        const int size = block_.size();
        while (pos_ < size) {
            int begin = pos_;
            int end = begin;
            while (end < size && !is_line_end(text[end]))
                ++end;
            pos_ = end + 1;
            while (begin < end && is_profile_space(text[begin]))
                ++begin;
            while (end > begin && is_profile_space(text[end - 1]))
                --end;
            if (begin < end) {
                *candidate = QStringView(text + begin, end - begin);
                return true;
            }
        }
    } while (decode_block());
    return false;
}

QStringList parse_profile_entries(const QByteArray &bytes,
                                  const std::function<bool(const QString &)> &keep)
{
    QStringList entries;
    ProfileEntryReader reader(bytes);
    QStringView candidate;
    while (reader.next(&candidate)) {
        QString entry = candidate.toString();
        if (!keep || keep(entry))
            entries.append(std::move(entry));
    }
    return entries;
}

QByteArray encode_profile_entries(const QStringList &entries, const char *line_end)
{
    QByteArray bytes;
    if (!entries.isEmpty() && entries.first().startsWith(QChar(0xFEFF)))
        bytes += "\xEF\xBB\xBF";
    for (const QString &entry : entries) {
        bytes += entry.toUtf8();
        bytes += line_end;
    }
    return bytes;
}

namespace {

std::filesystem::path fs_path(const QString &path)
{
    return std::filesystem::u8path(path.toUtf8().toStdString());
}

// The most UTF-16 code units a path can have and still be opened on any system the program
// runs on (Windows' extended-length limit; Linux and macOS allow fewer bytes than that).
constexpr int kLongestPath = 32767;

// Whether path names an existing regular file, symbolic links followed; relative paths are
// taken against the working directory. A text holding NUL names no file: the system would
// read only up to the NUL. A longer text than any system opens is refused before it is
// converted. Asked of every line of a profile, so it converts the text once and asks the
// system once.
bool is_regular_file(QStringView path)
{
    if (path.size() > kLongestPath)
        return false;
    const QByteArray utf8 = path.toUtf8();
    if (std::memchr(utf8.constData(), 0, size_t(utf8.size())))
        return false;
    return names_regular_file(utf8.constData());
}

// What the file system has at path, symbolic links not followed (a broken link is there too):
// not_found when nothing is, none when the system cannot tell.
std::filesystem::file_type entry_type(const QString &path)
{
    std::error_code ec;
    return std::filesystem::symlink_status(fs_path(path), ec).type();
}

} // namespace

ProfileFile read_profile_bytes(const QString &path)
{
    ProfileFile profile;
    const std::filesystem::file_type type = entry_type(path);
    if (type == std::filesystem::file_type::not_found)
        return profile;
    profile.status = ProfileFile::Unreadable;
    if (!is_regular_file(path)) {
        std::error_code ec;
        const std::filesystem::file_type target = std::filesystem::status(fs_path(path), ec).type();
        if (!ec && target == std::filesystem::file_type::directory)
            ec = std::make_error_code(std::errc::is_a_directory);
        profile.error = ec ? QString::fromLocal8Bit(ec.message().c_str())
                           : QStringLiteral("not a regular file");
        return profile;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        profile.error = file.errorString();
        return profile;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        profile.error = file.errorString();
        return profile;
    }
    profile.status = ProfileFile::Read;
    profile.bytes = bytes;
    return profile;
}

ProfileFile read_profile_file(const QString &path, bool collect_skipped)
{
    ProfileFile profile = read_profile_bytes(path);
    ProfileEntryReader reader(profile.bytes);
    QStringView candidate;
    while (reader.next(&candidate)) {
        if (is_regular_file(candidate))
            profile.entries.append(candidate.toString());
        else if (collect_skipped)
            profile.skipped.append(candidate.toString());
    }
    return profile;
}

QStringList list_profile_names(const QString &dir)
{
    QStringList names;
    QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        const QString entry = it.fileName();
        if (entry.endsWith(".txt", Qt::CaseSensitive))
            names.append(entry.left(entry.size() - 4));
    }
    return names;
}

QString profile_file_in(const QString &dir, const QString &name)
{
    return dir + '/' + name + ".txt";
}

namespace {

// The texts of the list's items, first to last.
QStringList item_texts(const QListWidget *list)
{
    QStringList texts;
    texts.reserve(list->count());
    for (int row = 0; row < list->count(); ++row)
        texts.append(list->item(row)->text());
    return texts;
}

} // namespace

QString MultiProfileLauncher::profile_file_path(const QString &profile_name) const
{
    return profile_file_in(profiles_dir, profile_name);
}

void MultiProfileLauncher::load_profile()
{
    listWidget->clear();
    const QString name = profile_combo->currentText();
    if (name.isEmpty()) {
        folder_watch->remember(QString(), ProfileFile::Missing, QByteArray());
        return;
    }
    const QString path = profile_file_path(name);
    const ProfileFile profile = read_profile_file(path);
    listWidget->addItems(profile.entries);
    folder_watch->remember(path, profile.status, profile.bytes);
}

void MultiProfileLauncher::save_profile()
{
    const QString name = profile_combo->currentText();
    if (name.isEmpty())
        return;

    const QByteArray bytes = encode_profile_entries(item_texts(listWidget));

    // Written to a temporary file beside the profile and renamed over it, so that a failed or
    // interrupted save leaves the previous profile whole.
    const QString path = profile_file_path(name);
    QSaveFile file(path);
    const bool saved =
        file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
    if (saved)
        folder_watch->remember(path, ProfileFile::Read, bytes);
    else
        message_box::warning(this, "Save Failed",
                             "Could not save profile '" + name + "': " + file.errorString());
}

void MultiProfileLauncher::load_profiles()
{
    profile_combo->clear();

    const QStringList names = list_profile_names(profiles_dir);
    profile_combo->addItems(names);
    if (!names.isEmpty())
        profile_combo->setCurrentIndex(0);
}

namespace {

// The row of the item among items nearest to row; -1 when there is none.
int nearest_row(const QListWidget *list, const QList<QListWidgetItem *> &items, int row)
{
    int best = -1;
    for (const QListWidgetItem *item : items) {
        const int candidate = list->row(item);
        if (best < 0 || std::abs(candidate - row) < std::abs(best - row))
            best = candidate;
    }
    return best;
}

} // namespace

void MultiProfileLauncher::profiles_changed_on_disk()
{
    // The list a running sequence started from stays shown until the sequence ends.
    if (launching)
        folder_watch->postpone();
    else
        follow_profiles_on_disk();
}

void MultiProfileLauncher::follow_profiles_on_disk()
{
    const QString current = profile_combo->currentText();
    const QStringList names = list_profile_names(profiles_dir);
    QStringList shown;
    for (int i = 0; i < profile_combo->count(); ++i)
        shown.append(profile_combo->itemText(i));
    if (names != shown) {
        if (!names.contains(current)) {
            // As at start-up: the first profile, if any, becomes current and is loaded.
            load_profiles();
            return;
        }
        const QSignalBlocker quiet(profile_combo);
        profile_combo->clear();
        profile_combo->addItems(names);
        profile_combo->setCurrentIndex(names.indexOf(current));
    }
    load_profile_if_changed_on_disk();
}

void MultiProfileLauncher::load_profile_if_changed_on_disk()
{
    if (!folder_watch->file_changed())
        return;
    // The current entry stays current when the file still holds it.
    const QListWidgetItem *item = listWidget->currentItem();
    const bool had_current = item != nullptr;
    const QString entry = had_current ? item->text() : QString();
    const int row = listWidget->currentRow();
    load_profile();
    if (had_current) {
        const int found =
            nearest_row(listWidget, listWidget->findItems(entry, Qt::MatchExactly), row);
        if (found >= 0)
            listWidget->setCurrentRow(found);
    }
}

bool is_plain_profile_name(const QString &name)
{
    for (const QChar c : name) {
        if (c == '/' || c == '\\' || c == ':' || c == '\n' || c == '\r' || c.isNull())
            return false;
    }
    return name != "." && name != "..";
}

bool MultiProfileLauncher::check_new_profile_name(const QString &name)
{
    if (!is_plain_profile_name(name)) {
        message_box::warning(this, "Invalid Name",
                             "A profile name cannot contain path separators, colons or line "
                             "breaks, and cannot be \".\" or \"..\".");
        return false;
    }
    const std::filesystem::file_type type = entry_type(profile_file_path(name));
    if (type != std::filesystem::file_type::not_found && type != std::filesystem::file_type::none) {
        message_box::warning(this, "Exists", "Profile already exists.");
        return false;
    }
    return true;
}

void MultiProfileLauncher::create_profile()
{
    bool accepted = false;
    const QString typed = QInputDialog::getText(
        this, "New Profile", "Enter profile name:", QLineEdit::Normal, QString(), &accepted);
    if (!accepted)
        return;
    const QString name = trim_profile_space(typed);
    if (name.isEmpty())
        return;
    if (!check_new_profile_name(name))
        return;
    const QString path = profile_file_path(name);
    // Created exclusively: a file that appeared since the check above is never truncated.
    QFile file(path);
    if (!file.open(QIODevice::NewOnly)) {
        message_box::warning(this, "Create Failed",
                             "Could not create profile '" + name + "': " + file.errorString());
        return;
    }
    file.close();
    // Entries added while no profile was current are in no file, and the refill below would
    // drop them: they become the new profile's.
    const QStringList unsaved =
        profile_combo->currentText().isEmpty() ? item_texts(listWidget) : QStringList();
    load_profiles();
    profile_combo->setCurrentText(name);
    if (!unsaved.isEmpty() && profile_combo->currentText() == name) {
        listWidget->addItems(unsaved);
        save_profile();
    }
}

void MultiProfileLauncher::delete_profile()
{
    const QString name = profile_combo->currentText();
    if (name.isEmpty())
        return;
    const QMessageBox::StandardButton answer = message_box::question(
        this, "Delete Profile", "Are you sure you want to delete profile '" + name + "'?");
    if (answer != QMessageBox::Yes)
        return;
    // QFile::remove unlinks: a directory in the profile's place is refused, never removed, and
    // a symbolic link goes, not its target. A file already gone is no failure.
    const QString path = profile_file_path(name);
    QFile file(path);
    if (!file.remove() && entry_type(path) != std::filesystem::file_type::not_found)
        message_box::warning(this, "Delete Failed",
                             "Could not delete profile '" + name + "': " + file.errorString());
    else
        remove_profile_shortcuts(name);
    load_profiles();
}

void MultiProfileLauncher::rename_profile()
{
    const QString old_name = profile_combo->currentText();
    if (old_name.isEmpty())
        return;
    bool accepted = false;
    const QString typed = QInputDialog::getText(
        this, "Rename Profile", "Enter new profile name:", QLineEdit::Normal, old_name, &accepted);
    if (!accepted)
        return;
    const QString new_name = trim_profile_space(typed);
    if (new_name.isEmpty() || new_name == old_name)
        return;
    if (!check_new_profile_name(new_name))
        return;
    // Never over another file: a profile that appeared under the new name since the check
    // above stays as it is.
    const RenameResult renamed = rename_no_replace(profile_file_path(old_name).toStdString(),
                                                   profile_file_path(new_name).toStdString());
    if (!renamed.ok) {
        message_box::warning(this, "Rename Failed",
                             "Could not rename profile '" + old_name + "' to '" + new_name +
                                 "': " + QString::fromStdString(renamed.message));
        return;
    }
    move_profile_shortcuts(old_name, new_name);
    load_profiles();
    profile_combo->setCurrentText(new_name);
}
