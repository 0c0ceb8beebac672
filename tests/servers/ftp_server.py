#!/usr/bin/env python3
"""Test FTP server of the updater: 127.0.0.1, a free port, one account.

Usage: ftp_server.py ROOT USER PASSWORD [DROP_AFTER_BYTES]
Prints the port on the first line of its output. With DROP_AFTER_BYTES a
download stops after that many bytes and the connection is cut, as when the
line drops halfway.
"""
import logging
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import DTPHandler, FTPHandler
from pyftpdlib.log import config_logging
from pyftpdlib.servers import FTPServer

root, user, password = sys.argv[1], sys.argv[2], sys.argv[3]
drop_after = int(sys.argv[4]) if len(sys.argv) > 4 else None


class DroppingDTP(DTPHandler):
    sent = 0

    def send(self, data):
        if drop_after is not None:
            if self.sent >= drop_after:
                cmd = self.cmd_channel
                self.close()
                cmd.close()
                return 0
            data = data[:drop_after - self.sent]
            self.sent += len(data)
        return super().send(data)


authorizer = DummyAuthorizer()
authorizer.add_user(user, password, root, perm="elr")
handler = FTPHandler
handler.authorizer = authorizer
handler.dtp_handler = DroppingDTP
handler.passive_ports = None
# Through the data channel's own send, so that a cut can happen halfway.
handler.use_sendfile = False
config_logging(level=logging.WARNING)
server = FTPServer(("127.0.0.1", 0), handler)
print(server.address[1], flush=True)
server.serve_forever()
