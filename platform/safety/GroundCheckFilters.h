#pragma once

#include <unordered_map>

/// The hazard groups of the grounding check and the route check.
enum class GroundCheckFilters : int {
    NAVIGATIONAL_HAZARDS = 100,
    AREAS_SPECIAL_CONDITIONS = 200, ///< switched off, it also switches off the twelve below
    ANCORAGE_AREA = 201,
    CAUTION_AREA = 202,
    MILITARY_PRACTICE_AREA = 203,
    MARINE_FARM_CULTURE = 204,
    SEA_PLANE_LANDING_AREA = 205,
    INSHORE_TRAFFIC_ZONE = 206,
    OFFSHORE_PODUCTION_AREA = 207,
    RESTRICTED_AREA = 208,
    AREA_STOBEAVIODED = 209,
    PARTICULARY_SENSITIVE_SEA_AREA = 210,
    SUBMARINE_TRANSIT_LINE = 211,
    TRAFFIC_SEPARATION_ZONE = 212,
    SAFETY_CONTOUR = 300,
    USER_DEFINED_AREAS_FOR_WHICH_SPECIAL_CONDITION_EXIST = 400,
    INFORMATION_AREAS = 401,
    PROTECTED_AREAS = 402,
    SHIP_ROUTING_SYSTEMS_AND_FERRY_ROUTES = 403,
    MISCELLANEOUS = 404,
};

/// A group that the map lacks counts as switched on.
using GroundCheckFilterMap = std::unordered_map<GroundCheckFilters, bool>;

/// Every group, switched on.
GroundCheckFilterMap allGroundCheckFilters();

/// The values of a found object's attribute AlertPriority.
struct HazardPriority {
    enum : int { Alarm = 1, Warning = 2, Caution = 3, EmergencyAlarm = 4 };
};
