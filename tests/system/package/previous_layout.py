"""A stand-in for the package of the earlier layout, version 2.15: the
program folder /opt/tarabus with its links to the users' data in
/var/opt/tarabus, the launcher, and the maintainer scripts that made that
data folder for the group tarabus. It holds only what an upgrade meets: its
program is a script that does nothing."""
import os

from package_test_support import OLD_DATA_FOLDER, OLD_PROGRAM_FOLDER, run

VERSION = "2.15"

POSTINST = f"""#!/bin/sh
set -e
if [ "$1" = configure ]; then
    getent group tarabus >/dev/null || addgroup --system --quiet tarabus
    for folder in {OLD_DATA_FOLDER} {OLD_DATA_FOLDER}/profily; do
        if [ ! -d "$folder" ]; then
            mkdir -p "$folder"
            chgrp tarabus "$folder"
            chmod 2770 "$folder"
            setfacl -m d:u::rwx,d:g::rwx,d:o::--- "$folder"
        fi
    done
fi
"""

POSTRM = f"""#!/bin/sh
set -e
if [ "$1" = purge ]; then
    rm -rf {OLD_DATA_FOLDER}
fi
"""


def write(path, text, mode=0o644):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as file:
        file.write(text)
    os.chmod(path, mode)


def link(target, path):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    os.symlink(target, path)


def build(folder):
    """Builds the stand-in package in FOLDER and returns its path."""
    root = os.path.join(folder, "previous-layout")
    architecture = run(["dpkg", "--print-architecture"], check=True).stdout.strip()
    write(os.path.join(root, "DEBIAN", "control"),
          f"Package: tarabus\nVersion: {VERSION}\nArchitecture: {architecture}\n"
          "Maintainer: Tarabus <tarabus@tarabus.example>\nDepends: adduser, acl\n"
          "Section: games\nPriority: optional\n"
          "Description: conversation with the computer, in Czech\n"
          " The layout in /opt/tarabus and /var/opt/tarabus.\n")
    write(os.path.join(root, "DEBIAN", "postinst"), POSTINST, 0o755)
    write(os.path.join(root, "DEBIAN", "postrm"), POSTRM, 0o755)
    program_folder = root + OLD_PROGRAM_FOLDER
    write(os.path.join(program_folder, "tarabus"), "#!/bin/sh\nexit 0\n", 0o755)
    link(OLD_DATA_FOLDER + "/profily", os.path.join(program_folder, "profily"))
    link(OLD_DATA_FOLDER + "/ErrorLog.txt", os.path.join(program_folder, "ErrorLog.txt"))
    link(OLD_PROGRAM_FOLDER + "/tarabus", os.path.join(root, "usr", "bin", "tarabus"))
    for path, folders, _files in os.walk(root):
        for name in folders:
            os.chmod(os.path.join(path, name), 0o755)
    package = os.path.join(folder, f"tarabus_{VERSION}_{architecture}.deb")
    run(["dpkg-deb", "--root-owner-group", "--build", root, package], check=True)
    return package
