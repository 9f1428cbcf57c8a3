"""A dbusmock template of the remote-access service."""

import dbus

BUS_NAME = 'com.qorvanta.ZKVNC'
MAIN_OBJ = '/'
MAIN_IFACE = 'com.qorvanta.ZKVNC.Manager'
SYSTEM_BUS = True


def setter(name, status, text):
    return (f'self.Set("{MAIN_IFACE}", "{name}", dbus.Int32({status}));'
            f'self.EmitSignal("{MAIN_IFACE}", "message", "s", ["{text}"]);'
            f'self.EmitSignal("{MAIN_IFACE}", "changed", "", [])')


def load(mock, _parameters):
    # "ssh_tunnel_port" is left out, to be a property that cannot be read.
    mock.AddProperties(MAIN_IFACE, {
        'vnc_tunnel_status': dbus.Int32(0), 'ssh_tunnel_status': dbus.Int32(0), 'fw_status': dbus.Int32(0),
        'host': '198.51.100.7', 'port': dbus.Int32(2200), 'login': 'skipper'})
    mock.AddMethods(MAIN_IFACE, [
        ('openVncTunnel', '', '', setter('vnc_tunnel_status', 2, 'VNC tunnel opened')),
        ('closeVncTunnel', '', '', setter('vnc_tunnel_status', 0, 'VNC tunnel closed')),
        ('openSshTunnel', '', '', setter('ssh_tunnel_status', 1, 'SSH tunnel broke')),
        ('disableUfw', '', '', setter('fw_status', 2, 'Firewall off'))])
