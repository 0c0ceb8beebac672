#!/usr/bin/env python3
"""TCP relay on 127.0.0.1 for measuring the program against a distant server.

Forwards every connection to the database server (TCP host:port or a Unix
socket), holds each chunk of data for a fixed delay in each direction (the
chunks of one direction keep their order and overlap in flight, as on a real
line), and counts round trips: one turn each time the server answers after
the client has sent something since the server's last answer.

    bench/relay.py --delay-ms 10 --to-socket /tmp/zbench/mysqld.sock
    bench/relay.py --delay-ms 10 --to 127.0.0.1:3306 --port 13306

It prints one line when it listens:

    relay listen=127.0.0.1:PORT control=127.0.0.1:CPORT

A connection to the control port receives the total of round trips so far as
one line "round_trips=N" and is closed. Standard library only.
"""

import argparse
import asyncio
import signal
import sys
import time

turns = 0


async def pump(reader, writer, delay, on_data):
    """Copies reader to writer, each chunk held `delay` seconds."""
    queue = asyncio.Queue()

    async def sender():
        while True:
            item = await queue.get()
            if item is None:
                break
            due, data = item
            wait = due - time.monotonic()
            if wait > 0:
                await asyncio.sleep(wait)
            writer.write(data)
            await writer.drain()
        try:
            writer.write_eof()
        except (OSError, RuntimeError):
            pass

    task = asyncio.ensure_future(sender())
    try:
        while True:
            data = await reader.read(65536)
            if not data:
                break
            on_data()
            queue.put_nowait((time.monotonic() + delay, data))
    except (ConnectionError, OSError):
        pass
    queue.put_nowait(None)
    try:
        await task
    except (ConnectionError, OSError):
        pass


def make_handler(args):
    delay = args.delay_ms / 1000.0

    async def handle(client_reader, client_writer):
        global turns
        try:
            if args.to_socket:
                server_reader, server_writer = await asyncio.open_unix_connection(args.to_socket)
            else:
                host, port = args.to.rsplit(":", 1)
                server_reader, server_writer = await asyncio.open_connection(host, int(port))
        except OSError:
            client_writer.close()
            return
        # Who spoke last on this connection: a server answer after the client
        # spoke closes one round trip.
        state = {"client_spoke": False}

        def from_client():
            state["client_spoke"] = True

        def from_server():
            global turns
            if state["client_spoke"]:
                turns += 1
                state["client_spoke"] = False

        try:
            await asyncio.gather(
                pump(client_reader, server_writer, delay, from_client),
                pump(server_reader, client_writer, delay, from_server),
            )
        except asyncio.CancelledError:
            pass   # the relay is stopping
        for w in (client_writer, server_writer):
            try:
                w.close()
            except OSError:
                pass

    return handle


async def control(reader, writer):
    writer.write(("round_trips=%d\n" % turns).encode())
    await writer.drain()
    writer.close()


async def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    target = p.add_mutually_exclusive_group(required=True)
    target.add_argument("--to", help="server as HOST:PORT")
    target.add_argument("--to-socket", help="server's Unix socket")
    p.add_argument("--port", type=int, default=0, help="port to listen on (default: a free one)")
    p.add_argument("--control-port", type=int, default=0, help="control port (default: a free one)")
    p.add_argument("--delay-ms", type=float, default=0.0, help="delay of each direction in milliseconds")
    args = p.parse_args()

    relay = await asyncio.start_server(make_handler(args), "127.0.0.1", args.port)
    ctl = await asyncio.start_server(control, "127.0.0.1", args.control_port)
    port = relay.sockets[0].getsockname()[1]
    cport = ctl.sockets[0].getsockname()[1]
    print("relay listen=127.0.0.1:%d control=127.0.0.1:%d" % (port, cport), flush=True)

    stop = asyncio.Event()
    loop = asyncio.get_running_loop()
    for s in (signal.SIGINT, signal.SIGTERM):
        loop.add_signal_handler(s, stop.set)
    await stop.wait()
    print("round_trips=%d" % turns, file=sys.stderr, flush=True)


if __name__ == "__main__":
    asyncio.run(main())
