// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/thikeptarchive.h"

#include "elements/core/services.h"
#include "elements/core/uitext.h"
#include "elements/widgets/uitext.h"
#include "text/keptrecords.h"

#include <QFile>
#include <QSaveFile>

#include <utility>

namespace velmo {

namespace {

const char *const kCaption = QT_TRANSLATE_NOOP("velmo", "Velmo калькулятор+ v 1.0");
const char *const kSetAside =
    QT_TRANSLATE_NOOP("velmo", "Хранимый архив был повреждён и отложен как %1.");
const char *const kUnreadable =
    QT_TRANSLATE_NOOP("velmo", "Хранимый архив %1 не читается, поэтому не показан.");
const char *const kStoreFailed = QT_TRANSLATE_NOOP(
    "velmo", "Архив не удалось сохранить в %1: новые равенства сохранятся только до выхода.");
const char *const kSaveCaption = QT_TRANSLATE_NOOP("velmo", "Сохранить архив");
const char *const kSuggestedName = QT_TRANSLATE_NOOP("velmo", "архив.txt");
const char *const kSaveFailed = QT_TRANSLATE_NOOP("velmo", "Не удалось сохранить архив в %1.");

void tell(const char *message, const QString &path)
{
    Services::messageBox().show(MessageOwner::MainWindow, translatedText(kCaption),
                                uiText(message).arg(path).toStdString());
}

} // namespace

// A null `file` selects the kept file in the default data folder.
THIKeptArchive::THIKeptArchive(std::string onText, std::unique_ptr<KeptArchiveFile> file)
    : m_onText(std::move(onText))
    , m_file(file ? std::move(file) : std::make_unique<KeptArchiveFile>())
{ }

// `m_file` is still alive in this body. Its own destructor runs afterwards and tries once more to
// write whatever is still waiting for the lock.
THIKeptArchive::~THIKeptArchive()
{
    // Closed before the kept file was read: what was made meanwhile goes after what it holds.
    if (m_keeping && !m_restored)
        for (const std::string &equality : m_beforeRestore)
            m_file->append(equality);
}

void THIKeptArchive::tellOnce(bool &told, const char *message, const QString &path)
{
    // The flag is set before the message is shown, so a further failure while it is up adds no
    // second one.
    if (std::exchange(told, true))
        return;
    tell(message, path);
}

void THIKeptArchive::onKeepOn()
{
    m_keeping = true;
    checked.fire(TData(1));
}

void THIKeptArchive::onRestore()
{
    // Needs `onKeepOn` first. The exchange is the left operand, so the flag is set even while
    // keeping is off, and a later restore then loads nothing.
    if (std::exchange(m_restored, true) || !m_keeping)
        return;
    const KeptArchiveFile::Loaded loaded = m_file->load();
    for (const std::string &equality : loaded.equalities)
        restored.fire(TData(equality));
    if (loaded.setAside)
        tellOnce(m_toldDamaged, kSetAside, *loaded.setAside);
    else if (loaded.unreadable)
        tellOnce(m_toldDamaged, kUnreadable, m_file->path());
    // With `m_restored` now set, `onKeep` appends these to the file instead of queueing them
    // again. They follow the loaded equalities, which keeps the file oldest first.
    for (const std::string &equality : std::exchange(m_beforeRestore, {}))
        onKeep(equality);
}

void THIKeptArchive::onToggle()
{
    // From here on the file holds what the archive shows: nothing is left to read.
    m_restored = true;
    // The queue is dropped, not written: switching off deletes the file, and switching on appends
    // the whole list.
    m_beforeRestore.clear();
    m_keeping = !m_keeping;
    checked.fire(TData(m_keeping ? 1 : 0));
    if (!m_keeping) {
        m_file->remove();
        switchedOff.fire(TData());
        return;
    }
    switchedOn.fire(TData());
    // Appended rather than stored: another calculator may be keeping its equalities there.
    if (!m_file->append(listed()))
        tellOnce(m_toldStoreFailed, kStoreFailed, m_file->path());
}

void THIKeptArchive::onKeep(const std::string &equality)
{
    // Appended now, the equality would be read back by `load` and fired on `restored` although it
    // was made in this session.
    if (m_keeping && !m_restored) {
        m_beforeRestore.push_back(equality);
        return;
    }
    if (!m_keeping)
        return;
    // A linked setting is read again for each equality. Once it differs from `m_onText`, keeping
    // ends and this equality is not stored, but the file stays, unlike in `onToggle`.
    if (savedSetting.isLinked() && savedSetting.read().toText() != m_onText) {
        m_keeping = false;
        checked.fire(TData(0));
        return;
    }
    if (!m_file->append(equality))
        tellOnce(m_toldStoreFailed, kStoreFailed, m_file->path());
}

void THIKeptArchive::onClear()
{
    m_beforeRestore.clear();
    if (!m_keeping)
        return;
    // Emptied before the file was read: what it held is cleared too, not shown afterwards.
    m_restored = true;
    // Storing an empty list leaves a file with only the header. It also drops appends still
    // waiting for the lock, which would otherwise reach the file after the clear.
    if (!m_file->store({}))
        tellOnce(m_toldStoreFailed, kStoreFailed, m_file->path());
}

std::vector<std::string> THIKeptArchive::listed()
{
    m_listed.clear();
    // The entries must arrive in `m_listed` before `fire` returns, because the next line takes
    // them.
    listArchive.fire(TData());
    return std::exchange(m_listed, {});
}

void THIKeptArchive::onSave()
{
    const std::optional<std::string> path = Services::fileDialog().askSavePath(
        translatedText(kSaveCaption), translatedText(kSuggestedName));
    if (!path)
        return;
    std::string text;
    // Records are encoded as in the kept file, but without its header.
    for (const std::string &equality : listed())
        keptrecords::appendEncoded(text, equality);
    // QSaveFile replaces the target only on `commit`, so a failed open or write leaves an existing
    // file as it was.
    QSaveFile file(QString::fromStdString(*path));
    const bool saved = file.open(QIODevice::WriteOnly)
        && file.write(text.data(), static_cast<qint64>(text.size()))
            == static_cast<qint64>(text.size())
        && file.commit();
    if (!saved)
        tell(kSaveFailed, QString::fromStdString(*path));
}

} // namespace velmo
