// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QWidget;

namespace ct380::pfd {

// Keeps what the tour showed: one step per command started on a selection, with the pictures
// of every dialog and popup the command showed and notes of what else happened, and writes the
// pictures and an index (index.md) into one folder.
class TourRecorder {
public:
    // Sees each window just before it is pictured, with the name the index gives it.
    using Inspector = std::function<void(QWidget& window, const QString& what)>;

    explicit TourRecorder(QString folder, Inspector inspector = {});

    const QString& Folder() const noexcept { return folder_; }
    void BeginStep(const QString& selection, const QString& command);
    void EndStep();
    // Saves a picture of what is shown now; `what` names it in the index. Outside a step it
    // goes into the index's list of views. The file is named after the step and `what`
    // unless a name is given. Gives the file name, empty when it could not be written.
    QString Picture(QWidget& widget, const QString& what);
    QString Picture(const QImage& image, const QString& what, const QString& fileName = {});
    void Note(const QString& text);
    // Whether the step in progress has pictured anything.
    bool StepShowedSomething() const;
    // False when the index could not be written.
    bool WriteIndex(const QString& title, const QString& diagram) const;

private:
    struct Shot {
        QString file;
        QString what;
    };
    struct Step {
        QString selection;
        QString command;
        std::vector<Shot> shots;
        QStringList notes;
    };

    QString NextFileName(const QString& what);

    QString folder_;
    Inspector inspector_;
    std::vector<Shot> views_;
    std::vector<Step> steps_;
    bool inStep_ = false;
    int pictures_ = 0;
};

} // namespace ct380::pfd
