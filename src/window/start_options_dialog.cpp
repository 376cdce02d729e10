// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// The Start Options dialog.

#include "window/start_options_dialog.h"

#include "os/process_start.h"
#include "os/window_wait.h"
#include "window/open_dialogs.h"
#include "window/path_item_delegate.h"
#include "window/start_options_text.h"
#include "window/tab_order.h"
#include "window/window_text.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// The width of the text fields, in average characters: a usual path or command line shows
// whole.
constexpr int kFieldChars = 44;

// A line of the profile file keeps the text: a line break becomes a space, and blank text is
// none.
QString kept_text(QString text)
{
    text.replace(QRegularExpression("[\r\n]+"), " ");
    return text.trimmed().isEmpty() ? QString() : text;
}

// A text of several lines, wrapped at a given width: its size hint is its height at that width,
// which the form's rows take (QLabel's own guess is narrower and taller).
class WrappedLabel : public QLabel {
  public:
    WrappedLabel(const QString &text, int width) : QLabel(text), width_(width)
    {
        setWordWrap(true);
    }
    QSize sizeHint() const override { return {width_, heightForWidth(width_)}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

  private:
    const int width_;
};

QLabel *wrapped_label(const QString &text, int width)
{
    auto *label = new WrappedLabel(text, width);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QString own_start_text(const QString &path)
{
    if (path.endsWith(QLatin1String(".desktop")))
        return WindowText::tr("A desktop entry starts as its own file says, with its arguments "
                              "and folder: these choices are not offered for it.");
    return WindowText::tr("A shortcut starts as its own file says, with its arguments and "
                          "folder: these choices are not offered for it.");
}

} // namespace

StartOptionsDialog::StartOptionsDialog(QWidget *parent, const QString &path,
                                       const EntryOptions &options, OptionsLine line)
    : QDialog(parent), path_(path), given_(options),
      editable_(!keeps_its_own_start_choices(path.toStdString()))
{
    setWindowTitle(WindowText::tr("Start Options"));
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    const int field_width = fontMetrics().averageCharWidth() * kFieldChars;
    // Over the whole dialog, as wide as the label and the field below it.
    const int note_width = field_width + fontMetrics().averageCharWidth() * 16;
    if (!editable_)
        layout->addWidget(wrapped_label(own_start_text(path), note_width));
    else if (line == OptionsLine::Broken)
        layout->addWidget(
            wrapped_label(start_options_lines(EntryOptions(), line).join('\n'), note_width));
    layout->addLayout(form);

    // The program, its path's middle left out where it is long.
    auto *program =
        new QLabel(fontMetrics().elidedText(path_as_shown(path), Qt::ElideMiddle, field_width));
    program->setTextFormat(Qt::PlainText);
    program->setToolTip(plain_tool_tip(path_as_shown(path)));
    program->setTextInteractionFlags(Qt::TextSelectableByMouse);
    form->addRow(WindowText::tr("Program:"), program);

    const QString seconds = WindowText::tr(" s", "after a number of seconds");
    pause_ = new QSpinBox;
    pause_->setRange(-1, kMaxEntryPauseSeconds);
    pause_->setSpecialValueText(WindowText::tr("As the profile"));
    pause_->setSuffix(seconds);
    pause_->setValue(qBound(-1, options.pause_seconds, kMaxEntryPauseSeconds));
    pause_->setAccessibleName(WindowText::tr("Pause after it"));
    pause_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // QSpinBox leaves no room for the frame of its text field: "As the profile" would lose its
    // end in some languages.
    pause_->setMinimumWidth(pause_->sizeHint().width() + 2 * fontMetrics().averageCharWidth());
    form->addRow(WindowText::tr("&Pause after it:"), pause_);

    wait_ = new QCheckBox(WindowText::tr("&Wait for its window"));
    wait_->setChecked(options.wait_for_window_seconds > 0);
    form->addRow(QString(), wait_);
    wait_limit_ = new QSpinBox;
    wait_limit_->setRange(kMinWindowWaitSeconds, kMaxWindowWaitSeconds);
    wait_limit_->setSuffix(seconds);
    wait_limit_->setValue(options.wait_for_window_seconds > 0 ? options.wait_for_window_seconds
                                                              : kDefaultWindowWaitSeconds);
    wait_limit_->setAccessibleName(WindowText::tr("Longest wait for its window"));
    wait_limit_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    form->addRow(WindowText::tr("Wait at &most:"), wait_limit_);
    const QString reason = window_wait_reason(window_wait_support());
    if (!reason.isEmpty()) {
        // Shown, but not to be chosen, with the reason beside it.
        wait_->setEnabled(false);
        QLabel *why = wrapped_label(reason, field_width);
        wait_->setAccessibleDescription(reason);
        form->addRow(QString(), why);
    }
    connect(wait_, &QCheckBox::toggled, this, &StartOptionsDialog::show_wait_limit);

    skip_ = new QCheckBox(WindowText::tr("&Not when it already runs"));
    skip_->setChecked(options.skip_if_running);
    form->addRow(QString(), skip_);

    arguments_ = new QLineEdit(options.arguments);
    arguments_->setMinimumWidth(field_width);
    arguments_->setAccessibleName(WindowText::tr("Arguments"));
    form->addRow(WindowText::tr("&Arguments:"), arguments_);
    arguments_given_ = new WrappedLabel(QString(), field_width);
    arguments_given_->setTextFormat(Qt::RichText);
    arguments_given_->setAccessibleName(WindowText::tr("Arguments as the program gets them"));
    form->addRow(QString(), arguments_given_);
    connect(arguments_, &QLineEdit::textChanged, this, &StartOptionsDialog::show_arguments);

    auto *folder_row = new QHBoxLayout;
    folder_ = new QLineEdit(options.folder);
    folder_->setPlaceholderText(WindowText::tr("The launcher's working folder"));
    folder_->setAccessibleName(WindowText::tr("Start in"));
    folder_row->addWidget(folder_);
    browse_ = new QPushButton(WindowText::tr("&Browse…"));
    connect(browse_, &QPushButton::clicked, this, &StartOptionsDialog::browse);
    folder_row->addWidget(browse_);
    form->addRow(WindowText::tr("S&tart in:"), folder_row);
    // The label of a row is its field's buddy; the folder's row holds its button too.
    if (auto *label = qobject_cast<QLabel *>(form->labelForField(folder_row)))
        label->setBuddy(folder_);

    if (editable_) {
        buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    } else {
        buttons_ = new QDialogButtonBox(QDialogButtonBox::Close);
        for (QWidget *choice : std::initializer_list<QWidget *>{pause_, wait_, wait_limit_, skip_,
                                                                arguments_, folder_, browse_})
            choice->setEnabled(false);
    }
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons_);

    show_wait_limit();
    show_arguments();
    set_tab_order_from_layout(layout);
}

EntryOptions StartOptionsDialog::options() const
{
    EntryOptions options = given_;
    options.pause_seconds = pause_->value();
    options.wait_for_window_seconds = wait_->isChecked() ? wait_limit_->value() : 0;
    options.skip_if_running = skip_->isChecked();
    options.arguments = kept_text(arguments_->text());
    options.folder = kept_text(folder_->text());
    return options;
}

void StartOptionsDialog::show_wait_limit()
{
    wait_limit_->setEnabled(editable_ && wait_->isEnabled() && wait_->isChecked());
}

void StartOptionsDialog::show_arguments()
{
    QString plain;
    arguments_given_->setText(arguments_as_given(arguments_->text(), palette(), &plain));
    arguments_given_->setAccessibleDescription(plain);
    // Taller when the split takes more lines than there is room for (shown, it was sized to
    // its texts at its width).
    if (isVisible() && layout()->hasHeightForWidth()) {
        const int needed = layout()->totalHeightForWidth(width());
        if (needed > height())
            resize(width(), needed);
    }
}

void StartOptionsDialog::browse()
{
    const QString typed = folder_->text();
    const QString start =
        !typed.isEmpty() && QFileInfo(typed).isDir() ? typed : QFileInfo(path_).absolutePath();
    QString chosen;
    {
        const OpenDialogs::Scope open;
        chosen = QFileDialog::getExistingDirectory(this, WindowText::tr("Start In"), start);
    }
    if (!chosen.isEmpty())
        folder_->setText(QDir::toNativeSeparators(chosen));
}

bool ask_start_options(QWidget *window, const QString &path, OptionsLine line,
                       EntryOptions *options)
{
    const OpenDialogs::Scope open;
    StartOptionsDialog dialog(window, path, *options, line);
    if (dialog.exec() != QDialog::Accepted || !dialog.is_editable())
        return false;
    *options = dialog.options();
    return true;
}
