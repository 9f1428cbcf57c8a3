import QtQuick 2.15
import qrv.settings 1.3
import "qrc:/common/qml/Radar/Controls"

RadarSection {
    title: qsTr("Filtering")

    RadarCheckBox { text: qsTr("Noise interference"); key: RadarSettings.RPU_REG1C_noise_filter_on }
    RadarNumber { text: qsTr("Asynchronous interference"); key: RadarSettings.RPU_REG1C_async_clutter; from: 1 }

    RadarGroup {
        title: qsTr("Configuring Automatic Sea Suppression Filters")

        RadarSelector {
            text: qsTr("Length of Average Evaluation Window\nsignal level in the near zone")
            key: RadarSettings.RPU_REG28_AutoThreshold_nearzone_aperture_id
            listKey: RadarSettings.RPU_REG28_AutoThreshold_nearzone_aperture_list
            width: 250 * sf
        }
        RadarSelector {
            text: qsTr("Length of Average Evaluation Window\nsignal level in the far zone")
            key: RadarSettings.RPU_REG1C_farzone_aperture_id
            listKey: RadarSettings.RPU_REG1C_farzone_aperture_list
            width: 250 * sf
        }
        RadarCheckBox { text: qsTr("Azimuth smoothing"); key: RadarSettings.RPU_REG1C_auto_azimutal_smoothing_mean_on }
        RadarCheckBox {
            text: qsTr("Near Area Auto Search")
            key: RadarSettings.RPU_REG28_AutoThreshold_search_nearzone
        }
        RadarCheckBox {
            text: qsTr("Level compensation")
            key: RadarSettings.RPU_REG28_AutoThreshold_blacklevel_compensation_on
        }
        RadarCheckBox {
            text: qsTr("Signal limitation in\nnear zone (\"River\" mode)")
            key: RadarSettings.RPU_REG28_AutoThreshold_nearzone_signal_limit_on
        }
    }

    RadarGroup {
        title: qsTr("Setting Auto Gain Filters")

        RadarSelector {
            text: qsTr("Interference averaging window length")
            key: RadarSettings.RPU_REG14_aperture_id
            listKey: RadarSettings.RPU_REG14_aperture_list
        }
        RadarSpinBox {
            text: qsTr("Interference Estimation Factor")
            key: RadarSettings.RPU_REG28_AutoThreshold_koef_noise_estimation
        }
        RadarSelector {
            text: qsTr("Polarity")
            key: RadarSettings.RPU_REG14_clutter_estimation_polarity_pos
            texts: ["-", "+"]
        }
        RadarCheckBox { text: qsTr("Azimuth smoothing"); key: RadarSettings.RPU_REG1C_auto_azimutal_smoothing_noise_on }
        RadarCheckBox {
            text: qsTr("Limit the threshold level in\nnear zone")
            key: RadarSettings.RPU_REG28_AutoThreshold_nearzone_thresholds_limit_on
        }
        RadarCheckBox {
            text: qsTr("Limit the threshold level in\nfar zone")
            key: RadarSettings.RPU_REG28_AutoThreshold_farzone_thresholds_limit_on
        }
    }

    RadarGroup {
        title: qsTr("Limits")

        RadarNumber { text: qsTr("Upper limit"); key: RadarSettings.RPU_REG28_AutoThreshold_delta_hi_min; from: 1 }
        RadarNumber {
            text: qsTr("Average threshold")
            key: RadarSettings.RPU_REG28_AutoThreshold_delta_mid_min
            to: 254
        }
    }
}
