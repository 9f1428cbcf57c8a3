"""dbusmock's NetworkManager, with keys, refusals and a Wi-Fi adapter that can join and leave networks."""

import itertools

import dbus
import dbusmock
from dbusmock.templates import networkmanager as base
from dbusmock.templates.networkmanager import *  # the template's bus names and methods
from gi.repository import GLib

SECURITY = '802-11-wireless-security'
RIGHT_KEY = 'harbour-key'
REFUSED_NAME = 'refused'
ACTIVATING, ACTIVATED = 1, 2
NO_OBJECT = dbus.ObjectPath('/')

serial = itertools.count()


def update(self, settings):
    if settings['connection']['id'] == REFUSED_NAME:
        raise dbus.exceptions.DBusException('invalid settings')
    self.settings = settings
    self.EmitSignal(base.CSETTINGS_IFACE, 'Updated', '', [])


def public_settings(self):
    return {group: {key: value for key, value in values.items() if key != 'psk'}
            for group, values in self.settings.items()}


def secrets(self, group):
    if 'psk' not in self.settings[group]:
        raise dbus.exceptions.DBusException('no secrets')
    return {group: {'psk': self.settings[group]['psk']}}


def add(self, settings):
    # The template would activate it on the first device, whatever that is.
    autoconnect = settings['connection'].pop('autoconnect', True)
    path = base.SettingsAddConnection(self, settings)
    settings['connection']['autoconnect'] = autoconnect
    return path


def activate(manager, profile, _device, point, state=ACTIVATED):
    name = str(next(serial))
    return dbus.ObjectPath(base.AddActiveConnection(manager, [], profile, point, name, state))


def deactivate(manager, active):
    remaining = [path for path in manager.Get(base.MANAGER_IFACE, 'ActiveConnections') if path != active]
    manager.Set(base.MANAGER_IFACE, 'ActiveConnections', dbus.Array(remaining, signature='o'))


def set_state(device, state, point=NO_OBJECT):
    device.Set(base.WIRELESS_DEVICE_IFACE, 'ActiveAccessPoint', point)
    device.EmitSignal(base.DEVICE_IFACE, 'StateChanged', 'uuu', [state, 0, 0])


def join(manager, settings, device_path, point):
    device = dbusmock.get_object(device_path)
    profile = add(manager, settings)
    device.active = activate(manager, profile, device_path, point, ACTIVATING)

    def finish():
        if settings.get(SECURITY, {}).get('psk', RIGHT_KEY) == RIGHT_KEY:
            active = dbusmock.get_object(device.active)
            active.Set(base.ACTIVE_CONNECTION_IFACE, 'State', dbus.UInt32(ACTIVATED))
            active.EmitSignal(base.ACTIVE_CONNECTION_IFACE, 'StateChanged', 'uu', [ACTIVATED, 0])
            set_state(device, base.DeviceState.ACTIVATED, point)
        else:
            deactivate(manager, device.active)
            set_state(device, base.DeviceState.FAILED)

    GLib.timeout_add(100, finish)
    return dbus.ObjectPath(profile), device.active


def leave(device):
    deactivate(dbusmock.get_object(base.MANAGER_OBJ), device.active)
    set_state(device, base.DeviceState.DISCONNECTED)


def restart(manager):
    bus = manager.connection

    def come_back():
        bus.request_name(base.BUS_NAME)
        dbusmock.get_object(base.MAIN_OBJ).object_manager_emit_added(base.MANAGER_OBJ)

    bus.release_name(base.BUS_NAME)
    GLib.timeout_add(500, come_back)


def load(mock, _parameters):
    base.ConnectionUpdate = update
    base.ConnectionGetSettings = public_settings
    base.ConnectionGetSecrets = secrets
    base.load(mock, {'Version': '1.42.4'})

    manager = dbusmock.get_object(base.MANAGER_OBJ)
    manager.activate_connection = activate
    manager.deactivate_connection = deactivate
    manager.add_and_activate_connection = join
    manager.restart = restart
    manager.AddMethod(base.MANAGER_IFACE, 'Restart', '', '', 'self.restart(self)')
    profiles = dbusmock.get_object(base.SETTINGS_OBJ)
    profiles.SettingsAddConnection = lambda settings: add(mock, settings)

    for name in ('eth0', 'eth1'):
        base.AddEthernetDevice(mock, name, name, base.DeviceState.DISCONNECTED)
    path = base.AddWiFiDevice(mock, 'wlan0', 'wlan0', base.DeviceState.DISCONNECTED)
    adapter = dbusmock.get_object(path)
    adapter.AddProperty(base.WIRELESS_DEVICE_IFACE, 'ActiveAccessPoint', NO_OBJECT)
    adapter.leave = leave
    adapter.AddMethod(base.DEVICE_IFACE, 'Disconnect', '', '', 'self.leave(self)')

    wpa2 = base.NM80211ApSecurityFlags.NM_802_11_AP_SEC_KEY_MGMT_PSK
    networks = [('Harbour', 90, wpa2), ('Ca$$h bar', 55, wpa2), ('Open quay', 20, 0), ('', 70, wpa2)]
    for number, (ssid, strength, security) in enumerate(networks):
        base.AddAccessPoint(mock, path, f'ap{number}', ssid, f'00:00:00:00:00:0{number}', 2, 2425, 5400, strength, security)
