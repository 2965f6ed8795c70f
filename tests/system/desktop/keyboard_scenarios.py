"""The first minutes of a new user, with the keyboard and the mouse, at scale
1 and on a screen of its own at scale 2: the login list selects with the keys,
the menus walk with the arrows and close with Escape while the conversation
keeps its keys, and the player row shows where the focus is and has tooltips.
Each step leaves a screenshot."""

import os

from desktop import Desktop, wait_until
from installation import MAIN_TITLE, NEW_USER_TITLE, SETTINGS_TITLE, Installation, user_title
from running_program import HEADER_START, RunningProgram

# Places at scale 1, in the client area of their window (from the layout).
LOGIN_FIRST_ROW = (28, 27, 180, 10)  # inside the first row of listUzivatele
NEW_PROFILE_BUTTON = (169, 188)
MENU_BAR_HEIGHT = 22
PLAYER_BUTTONS = {  # left, top, width, height below the menu bar
    "play": (53, 320, 25, 22), "stop": (81, 320, 23, 22), "open": (112, 320, 57, 22)}
SCALE_2_SCREEN = (1600, 1200)


class ScaledInstallation(Installation):
    """An installation whose program runs with QT_SCALE_FACTOR."""

    def __init__(self, folder, display, scale):
        super().__init__(folder, display)
        self.scale = scale

    def environment(self):
        return dict(super().environment(), QT_SCALE_FACTOR=str(self.scale))


class Steps:
    """One running copy at a scale; places are given at scale 1."""

    def __init__(self, desktop, installation):
        self.desktop = desktop
        self.installation = installation
        self.scale = installation.scale
        self.program = RunningProgram(desktop, installation)

    def scaled(self, *values):
        return tuple(round(value * self.scale) for value in values)

    def create_user(self, login, name):
        self.desktop.click(login, *self.scaled(*NEW_PROFILE_BUTTON))
        dialog = self.program.wait_for(NEW_USER_TITLE)
        self.desktop.type(dialog, name)
        self.desktop.key(dialog, "Return")
        self.desktop.wait_window_gone(self.program.pid, dialog)
        wait_until(lambda: name in self.program.user_list(), f"{name} in profily.txt")

    def wait_for_session(self, name):
        """The caption names the user and the log holds the session's header."""
        wait_until(lambda: self.desktop.window_named(self.program.pid, user_title(name)),
                   f"the caption \"{user_title(name)}\"")
        wait_until(lambda: any(line.startswith(HEADER_START) for line in self.program.log(name)),
                   f"the session header in {name}'s zapisy.txt")

    def end_with_escape(self):
        self.desktop.key(self.program.main, "Escape")
        self.program.close_message_box(MAIN_TITLE)
        code = self.program.wait_for_end()
        assert code == 0, f"Escape ended the program with {code}"

    def first_row_colours(self, login):
        return self.desktop.colours(login, self.scaled(*LOGIN_FIRST_ROW))

    def popup_left(self):
        """The left edge of the one open menu, or None."""
        menus = [window for window in self.desktop.popups_of(self.program.pid)
                 if not self.desktop.is_tooltip(window)]
        return self.desktop.geometry(menus[0])[0] if len(menus) == 1 else None

    def wait_for_menu(self, what, condition=lambda left: True):
        """The left edge of the open menu, once one is open where `condition`
        accepts it."""
        def opened():
            left = self.popup_left()
            return left if left is not None and condition(left) else None
        return wait_until(opened, what)

    def wait_no_menu(self):
        wait_until(lambda: self.popup_left() is None, "the menu to close")

    def button_box(self, name):
        left, top, width, height = PLAYER_BUTTONS[name]
        return self.scaled(left, top + MENU_BAR_HEIGHT, width, height)

    def button_inside(self, name):
        """The button without the two pixels of its edge, whose colours some
        styles change for the focus."""
        left, top, width, height = self.button_box(name)
        edge = self.scaled(2)[0]
        return left + edge, top + edge, width - 2 * edge, height - 2 * edge


def share_of(colour, counts):
    return counts.get(colour, 0) / max(1, sum(counts.values()))


def main_colour(counts):
    return max(counts, key=counts.get)


def login_list_selects(steps):
    """A first start: the new user sits in the list without looking chosen,
    Down selects it and Enter logs in. The next start, with the first user
    selected and two more created, End and Up select the second of three."""
    desktop, program = steps.desktop, steps.program
    with program:
        program.wait_for_main_window()
        login = program.wait_for_login_dialog()
        steps.create_user(login, "Petr")
        unselected = steps.first_row_colours(login)
        desktop.screenshot(f"scale-{steps.scale}-login-new-user")
        desktop.key(login, "Down")
        wait_until(lambda: share_of(main_colour(steps.first_row_colours(login)), unselected) < 0.05
                   and main_colour(steps.first_row_colours(login)) != main_colour(unselected),
                   "Down to select the only user")
        desktop.screenshot(f"scale-{steps.scale}-login-selected")
        desktop.key(login, "Return")
        steps.wait_for_session("Petr")
        steps.end_with_escape()
    steps.program = program = RunningProgram(desktop, steps.installation)
    with program:
        program.wait_for_main_window()
        login = program.wait_for_login_dialog()
        for name in ("Jana", "Ota"):
            steps.create_user(login, name)
        for key in ("End", "Up", "Return"):
            desktop.key(login, key)
        steps.wait_for_session("Jana")
        steps.end_with_escape()


def menus_walk(steps):
    """Alt+R opens Rozhovor, Right goes on to Pluginy; Escape closes it and
    leaves its title highlighted as when it was open; Left and Down open
    Rozhovor; two Escapes go back to the conversation, whose Enter sends the
    sentence. Enter in the settings menu opens the settings, sends nothing."""
    desktop, program = steps.desktop, steps.program
    with program:
        program.wait_for_main_window()
        login = program.wait_for_login_dialog()
        steps.create_user(login, "Eva")
        desktop.key(login, "Down", "Return")
        steps.wait_for_session("Eva")
        main = program.main
        desktop.type(main, "ahoj")
        desktop.key(main, "alt+r")
        rozhovor = steps.wait_for_menu("the menu Rozhovor to open")
        desktop.xdotool("key", "Right")
        pluginy = steps.wait_for_menu("Right to open the next menu", lambda left: left > rozhovor)
        desktop.screenshot(f"scale-{steps.scale}-menu-open")
        main_left = desktop.geometry(main)[0]
        title = (pluginy - main_left + steps.scaled(4)[0], steps.scaled(4)[0],
                 *steps.scaled(30, 12))
        highlight = main_colour(desktop.colours(main, title))
        desktop.xdotool("key", "Escape")
        steps.wait_no_menu()
        assert program.process.poll() is None, "Escape in a menu ended the program"
        wait_until(lambda: share_of(highlight, desktop.colours(main, title)) > 0.5,
                   "the closed menu's title to stay highlighted")
        desktop.screenshot(f"scale-{steps.scale}-menu-title-after-escape")
        desktop.xdotool("key", "Left")
        desktop.xdotool("key", "Down")
        steps.wait_for_menu("Left and Down to open Rozhovor", lambda left: left == rozhovor)
        desktop.xdotool("key", "Escape")
        steps.wait_no_menu()
        desktop.xdotool("key", "Escape")
        wait_until(lambda: share_of(highlight, desktop.colours(main, title)) < 0.1,
                   "the second Escape to leave the menu bar")
        program.say("Eva", ["!"], "ahoj!")
        desktop.key(main, "alt+n")
        steps.wait_for_menu("the menu Nastavení to open")
        desktop.xdotool("key", "Return")
        settings = program.wait_for(SETTINGS_TITLE)
        desktop.key(settings, "Escape")
        desktop.wait_window_gone(program.pid, settings)
        sentences = [line for line in program.log("Eva") if line.startswith("C: ")]
        assert sentences == ["C: ahoj!"], f"the log holds the sentences {sentences}"
        steps.end_with_escape()


def player_row_shows_focus(steps):
    """Tab goes from the conversation to ▶, ■ and Otevřít in turn; the button
    in focus, and only that one, shows a ring of a colour that none of the
    buttons shows otherwise (a change of the edge's colour, the style's own
    mark, is not enough). Resting the mouse on each shows its tooltip."""
    desktop, program = steps.desktop, steps.program
    with program:
        program.wait_for_main_window()
        login = program.wait_for_login_dialog()
        steps.create_user(login, "Ivo")
        desktop.key(login, "Down", "Return")
        steps.wait_for_session("Ivo")
        main = program.main
        resting = {name: desktop.colours(main, steps.button_inside(name))
                   for name in PLAYER_BUTTONS}
        for focused in PLAYER_BUTTONS:
            desktop.key(main, "Tab")

            def ring_only_on(name=focused):
                """A line of one new colour round the inside of the button
                in focus, nothing new on the others."""
                new = {}
                for other in PLAYER_BUTTONS:
                    shown = desktop.colours(main, steps.button_inside(other))
                    new[other] = [count for colour, count in shown.items()
                                  if colour not in resting[other]]
                _, _, width, height = steps.button_inside(name)
                return max(new[name], default=0) >= 1.5 * (width + height) and not any(
                    new[other] for other in PLAYER_BUTTONS if other != name)
            wait_until(ring_only_on, f"a focus ring on the button {focused} alone")
            desktop.screenshot(f"scale-{steps.scale}-player-{focused}-in-focus")
        desktop.key(main, "Tab")  # back into the conversation
        for name in PLAYER_BUTTONS:
            left, top, width, height = steps.button_box(name)
            desktop.xdotool("mousemove", "--window", main, str(left + width // 2),
                            str(top + height // 2))
            wait_until(lambda: any(desktop.is_tooltip(window)
                                   for window in desktop.popups_of(program.pid)),
                       f"the tooltip of the button {name}")
            desktop.screenshot(f"scale-{steps.scale}-player-{name}-tooltip")
            desktop.xdotool("mousemove", "--window", main, str(left + width // 2),
                            str(steps.scaled(100)[0]))
            wait_until(lambda: not any(desktop.is_tooltip(window)
                                       for window in desktop.popups_of(program.pid)),
                       f"the tooltip of the button {name} to go")
        steps.end_with_escape()


KEYBOARD_SCENARIOS = [
    ("the login list selects with the keys", login_list_selects),
    ("the menus walk with the arrows and close with Escape", menus_walk),
    ("the player row shows the focus and has tooltips", player_row_shows_focus),
]


def run_at_scale(results, installation, scale, desktop):
    for name, scenario in KEYBOARD_SCENARIOS:
        copy = ScaledInstallation(
            os.path.join(os.path.dirname(installation.folder),
                         f"scale-{scale}-{scenario.__name__}"), desktop.display, scale)
        copy.copy_program_of(installation)
        results.run(f"{name}, at scale {scale}", lambda _, c=copy: scenario(Steps(desktop, c)))


def run(results, installation):
    """Every scenario at scale 1 on the shared desktop, then at scale 2 on a
    larger screen of its own."""
    run_at_scale(results, installation, 1, results.desktop)
    folder = os.path.join(os.path.dirname(installation.folder), "scale-2-desktop")
    os.makedirs(folder)
    large = Desktop(folder, SCALE_2_SCREEN)
    try:
        run_at_scale(results, installation, 2, large)
    finally:
        large.stop()
