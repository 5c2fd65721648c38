// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "pfd-host/tour_recorder.h"

#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QRegularExpression>
#include <QTextStream>
#include <QWidget>

namespace ct380::pfd {
namespace {

// Longest part of a picture's file name taken from what it shows.
constexpr qsizetype SlugLength = 48;

// Leaves only a-z, digits and single hyphens, so the names need no escaping in paths or Markdown
// links: "Tools > Watermark" gives "tools-watermark". Text without such letters or digits gives an
// empty slug.
QString Slug(const QString& text)
{
    static const QRegularExpression notWord(QStringLiteral("[^a-z0-9]+"));
    QString slug = text.toLower().replace(notWord, QStringLiteral("-"));
    slug = slug.left(SlugLength);
    // Trimming comes after the cut, which can itself leave a hyphen at the end.
    while (slug.endsWith(QLatin1Char('-')))
        slug.chop(1);
    while (slug.startsWith(QLatin1Char('-')))
        slug.remove(0, 1);
    return slug;
}

// A bare | would end the table cell and a line break the whole row.
QString TableCell(QString text)
{
    return text.replace(QLatin1Char('|'), QStringLiteral("\\|"))
        .replace(QLatin1Char('\n'), QStringLiteral("<br>"));
}

} // namespace

TourRecorder::TourRecorder(QString folder, Inspector inspector)
    : folder_(std::move(folder)), inspector_(std::move(inspector))
{
    QDir().mkpath(folder_);
}

// Steps do not nest: another call without EndStep starts a new step, and the former one takes
// nothing more.
void TourRecorder::BeginStep(const QString& selection, const QString& command)
{
    steps_.push_back({selection, command, {}, {}});
    inStep_ = true;
}

void TourRecorder::EndStep()
{
    inStep_ = false;
}

QString TourRecorder::Picture(QWidget& widget, const QString& what)
{
    // Runs before the grab, so whatever the inspector changes in the widget is in the picture.
    if (inspector_)
        inspector_(widget, what);
    return Picture(widget.grab().toImage(), what);
}

QString TourRecorder::Picture(const QImage& image, const QString& what, const QString& fileName)
{
    const QString file = fileName.isEmpty() ? NextFileName(what) : fileName;
    // The file name's suffix picks the image format. A failed save adds no shot; inside a step it
    // leaves a note, while outside one Note drops the text and only the empty result tells.
    if (!image.save(QDir(folder_).filePath(file))) {
        Note(QStringLiteral("The picture of %1 could not be written.").arg(what));
        return {};
    }
    (inStep_ ? steps_.back().shots : views_).push_back({file, what});
    return file;
}

void TourRecorder::Note(const QString& text)
{
    if (inStep_)
        steps_.back().notes << text;
}

bool TourRecorder::StepShowedSomething() const
{
    return inStep_ && !steps_.back().shots.empty();
}

// Rewrites the whole index from the steps kept so far, so it can be called again.
bool TourRecorder::WriteIndex(const QString& title, const QString& diagram) const
{
    QFile file(QDir(folder_).filePath(QStringLiteral("index.md")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    QTextStream out(&file);
    out << "# " << title << "\n\n";
    out << "Diagram: `" << diagram << "`\n\n";
    for (const Shot& view : views_)
        out << "## " << view.what << "\n\n![" << view.what << "](" << view.file << ")\n\n";
    out << "## Commands\n\n";
    out << "| # | Selection | Command | Picture | What happened |\n";
    out << "|---|---|---|---|---|\n";
    int number = 0;
    for (const Step& step : steps_) {
        ++number;
        QStringList pictures;
        for (const Shot& shot : step.shots)
            pictures << QStringLiteral("[%1](%2)").arg(shot.what, shot.file);
        // Works on a copy, as the recorded notes must stay as they are. Notes are joined with line
        // breaks, which TableCell turns into <br>; the pictures are joined with <br> directly.
        QStringList happened = step.notes;
        if (step.shots.empty())
            happened.prepend(QStringLiteral("showed nothing"));
        out << "| " << number << " | " << TableCell(step.selection) << " | `" << step.command
            << "` | " << TableCell(pictures.join(QStringLiteral("<br>"))) << " | "
            << TableCell(happened.join(QLatin1Char('\n'))) << " |\n";
    }
    // The stream buffers its text, so a write that fails may show in the file's error only after
    // the flush.
    out.flush();
    return file.error() == QFileDevice::NoError;
}

// The running number keeps names apart when the slugs are equal. A first picture "message box" in
// a step "a label (P-1)" with command "X.Y" becomes 01-a-label-p-1-x-y-message-box.png.
QString TourRecorder::NextFileName(const QString& what)
{
    ++pictures_;
    // Pads to at least two digits: 7 gives 07, 100 stays 100. A picture saved under a given name
    // does not advance the count.
    QString name = QStringLiteral("%1").arg(pictures_, 2, 10, QLatin1Char('0'));
    if (inStep_) {
        name += QLatin1Char('-') + Slug(steps_.back().selection) + QLatin1Char('-') +
                Slug(steps_.back().command);
    }
    return name + QLatin1Char('-') + Slug(what) + QStringLiteral(".png");
}

} // namespace ct380::pfd
