#pragma once

#include <QImage>
#include <QList>
#include <QObject>
#include <QSize>
#include <QStringList>
#include <QThreadPool>

#include <functional>
#include <memory>

// Decodes the chooser's thumbnails on background threads, the ones asked for last first, and
// hands each to ready on receiver's thread. Nothing is written anywhere: thumbnails live in
// memory only. Each picture is decoded at most once.
class ThumbnailLoader {
public:
    using Ready = std::function<void(int index, const QImage& thumbnail)>;

    ThumbnailLoader(QStringList templates, QString workDir, QSize box, QObject* receiver,
                    Ready ready);
    // Drops what is still queued and waits for the decodes under way.
    ~ThumbnailLoader();
    ThumbnailLoader(const ThumbnailLoader&) = delete;
    ThumbnailLoader& operator=(const ThumbnailLoader&) = delete;

    // Replaces the queue with these cells, in this order; cells already decoded or under way are
    // left out.
    void Want(const QList<int>& indexes);

    struct Shared;

private:
    std::shared_ptr<Shared> shared_;
    QThreadPool pool_;
};
