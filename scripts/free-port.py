#!/usr/bin/env python3
"""Prints the port given when a server of this machine can listen on it at
127.0.0.1, else a free port the system picks (scripts/run.sh keeps the local
service's port so; free-port.py [PORT]).

The probe binds as the service does, with SO_REUSEADDR: the connections of
the service's last run that wait out TIME-WAIT (a minute after it stopped)
do not hold the port, a program that listens on it still does. Without it a
restart within that minute gave the port up, and with it the recent meetings
and the local database kept per service address."""
import socket
import sys


def can_listen(port):
    s = socket.socket()
    try:
        s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        s.bind(("127.0.0.1", port))
        s.listen(1)
        return s.getsockname()[1]
    except OSError:
        return None
    finally:
        s.close()


def main():
    wanted = int(sys.argv[1]) if len(sys.argv) > 1 and sys.argv[1].isdigit() else 0
    for candidate in ([wanted] if wanted else []) + [0]:
        port = can_listen(candidate)
        if port:
            print(port)
            return 0
    return 1


if __name__ == "__main__":
    sys.exit(main())
