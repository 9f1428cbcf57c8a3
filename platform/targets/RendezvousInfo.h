// SKELETON
#pragma once

struct RendezvousInfo {
};
