#include "chooser/ThumbnailLoader.h"

#include "chooser/Thumbnail.h"

#include <QMetaObject>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>

#include <algorithm>
#include <deque>
#include <vector>

struct ThumbnailLoader::Shared {
    QStringList Templates;
    QString WorkDir;
    QSize Box;
    QPointer<QObject> Receiver;
    Ready OnReady;

    QMutex Mutex;
    std::deque<int> Queue;
    std::vector<bool> Started;
    int Workers = 0;
    bool Stopped = false;

    // The next cell to decode, marked as started; -1 ends the worker.
    int Take() {
        QMutexLocker lock(&Mutex);
        while (!Stopped && !Queue.empty()) {
            const int index = Queue.front();
            Queue.pop_front();
            if (!Started[index]) {
                Started[index] = true;
                return index;
            }
        }
        --Workers;
        return -1;
    }
};

namespace {

void Work(const std::shared_ptr<ThumbnailLoader::Shared>& shared) {
    for (int index = shared->Take(); index >= 0; index = shared->Take()) {
        QImage thumbnail = ReadThumbnail(shared->Templates[index], shared->WorkDir, shared->Box);
        if (QObject* receiver = shared->Receiver.data())
            QMetaObject::invokeMethod(
                receiver,
                [shared, index, thumbnail = std::move(thumbnail)] {
                    shared->OnReady(index, thumbnail);
                },
                Qt::QueuedConnection);
    }
}

} // namespace

ThumbnailLoader::ThumbnailLoader(QStringList templates, QString workDir, QSize box,
                                 QObject* receiver, Ready ready)
    : shared_(std::make_shared<Shared>()) {
    shared_->Started.assign(std::size_t(templates.size()), false);
    shared_->Templates = std::move(templates);
    shared_->WorkDir = std::move(workDir);
    shared_->Box = box;
    shared_->Receiver = receiver;
    shared_->OnReady = std::move(ready);
}

ThumbnailLoader::~ThumbnailLoader() {
    {
        QMutexLocker lock(&shared_->Mutex);
        shared_->Stopped = true;
        shared_->Queue.clear();
    }
    pool_.waitForDone();
}

void ThumbnailLoader::Want(const QList<int>& indexes) {
    int start = 0;
    {
        QMutexLocker lock(&shared_->Mutex);
        shared_->Queue.clear();
        for (int index : indexes)
            if (index >= 0 && index < int(shared_->Started.size()) && !shared_->Started[index])
                shared_->Queue.push_back(index);
        const int wanted = std::min(pool_.maxThreadCount(), int(shared_->Queue.size()));
        start = std::max(0, wanted - shared_->Workers);
        shared_->Workers += start;
    }
    for (int i = 0; i < start; ++i)
        pool_.start([shared = shared_] { Work(shared); });
}
