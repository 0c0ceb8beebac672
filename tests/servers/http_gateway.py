#!/usr/bin/env python3
"""Test SMS gateway: an HTTP server on 127.0.0.1 at a free port.

Usage: http_gateway.py RECORD_FILE SCRIPT_FILE
Prints the port on the first line of its output. Every request is appended
to RECORD_FILE as one JSON line: the request line, the headers in order and
the body (bytes as Latin-1 text). The answer is read from SCRIPT_FILE before
each request, a JSON object: status (200), body (""), content_type
("text/html; charset=utf-8"), delay (seconds before answering, 0); or
{"answers": [...]} with one such object per request in the order they
arrive (the last one again for every further request).
"""
import json
import sys
import threading
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

RECORD, SCRIPT = sys.argv[1], sys.argv[2]
lock = threading.Lock()
received = 0


class Gateway(BaseHTTPRequestHandler):
    def do_POST(self):
        length = int(self.headers.get("Content-Length", "0"))
        body = self.rfile.read(length)
        global received
        with lock:
            index = received
            received += 1
            with open(RECORD, "a", encoding="utf-8") as f:
                f.write(json.dumps({
                    "request_line": self.requestline,
                    "headers": [[k, v] for k, v in self.headers.items()],
                    "body": body.decode("latin-1"),
                }) + "\n")
        try:
            with open(SCRIPT, encoding="utf-8") as f:
                script = json.load(f)
        except (OSError, ValueError):
            script = {}
        answers = script.get("answers")
        if answers:
            script = answers[min(index, len(answers) - 1)]
        time.sleep(float(script.get("delay", 0)))
        answer = script.get("body", "").encode("utf-8")
        try:
            self.send_response(int(script.get("status", 200)))
            self.send_header("Content-Type", script.get("content_type", "text/html; charset=utf-8"))
            self.send_header("Content-Length", str(len(answer)))
            self.end_headers()
            self.wfile.write(answer)
        except OSError:
            pass   # the client gave up waiting

    def log_message(self, *args):
        pass


server = ThreadingHTTPServer(("127.0.0.1", 0), Gateway)
server.daemon_threads = True
print(server.server_address[1], flush=True)
server.serve_forever()
