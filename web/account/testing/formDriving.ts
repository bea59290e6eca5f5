import { act, fireEvent, screen } from '@testing-library/react';

// Driving the account forms in tests the way a user does: by field name, button label and code cell.

export const settle = () => act(async () => {});

export const input = (name: string) => document.querySelector<HTMLInputElement>(`input[name="${name}"]`)!;

export const setInput = (name: string, value: string) => fireEvent.change(input(name), { target: { value } });

export async function press(label: string) {
  fireEvent.click(screen.getByRole('button', { name: label }));
  await settle();
}

export const codeCells = () => [...screen.getByTestId('verification-code').querySelectorAll('input')];

export const typeCode = (digits: string) =>
  [...digits].forEach((digit, i) => fireEvent.change(codeCells()[i]!, { target: { value: digit } }));

export const typedCode = () => codeCells().map((cell) => cell.value).join('');
