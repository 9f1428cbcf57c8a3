#pragma once

#include <QDateTime>
#include <QString>

#include <optional>
#include <string>
#include <vector>

/// What the voyage data recorder is sent and when.
namespace qorvanta::ecs::vdr {

struct ImageFormat {
    const char *extension;
    const char *mimeType;
};

/// The format that a value of the VDR_IMAGE_FORMAT setting stands for.
ImageFormat imageFormat(int setting);

/// The first second after `lastImageS` that is congruent to `shiftS` modulo `intervalS`; seconds since the epoch.
qint64 nextSlotS(qint64 lastImageS, qint64 intervalS, qint64 shiftS);

/// The header that travels beside a file. Only images say whether their workstation is the `active` one.
std::string transferHeader(const QDateTime &utc, const std::string &source, const std::string &location,
                           std::optional<bool> active);

struct CellInUse {
    QString name;
    unsigned edition = 0;
    unsigned update = 0;
};

std::string chartsUsedText(const std::vector<CellInUse> &cells);

} // namespace qorvanta::ecs::vdr
